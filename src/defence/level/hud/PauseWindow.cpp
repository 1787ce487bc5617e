/*
 * Slides a window between two places and turns button presses into events. Entering a state starts
 * the slide, and entering hidden also raises NotifyUnpaused, whichever button led there. The first
 * entry, at the end of InitStates, goes the same way.
 */
#include "defence/level/hud/PauseWindow.h"

#include "defence/level/buttons/SpriteButton.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"

namespace zelmo {

namespace {

constexpr Vec3 ShownPlace{-1, 204, 0};
constexpr Vec3 HiddenPlace{-1, 222, 0};
constexpr float SlideSeconds = 0.5F;

} // namespace

void PauseWindow::InitStates()
{
    Bind("RestartButton", [this] { NotifyRestart(); });
    Bind("ExitButton", [this] { NotifyExit(); });
    Bind("ContinueButton", [this] { GotoState(States::Hidden); });
    if (auto* pauseButton = Scene::Find<SpriteButton>(pauseButtonName))
        pauseButton->OnPressed.Add(*this, &PauseWindow::HandlePause);

    AddState({.name = States::Shown, .OnStateBegin = &PauseWindow::ShownBegin});
    AddState({.name = States::Hidden, .OnStateBegin = &PauseWindow::HiddenBegin});
    GotoState(States::Hidden);
}

void PauseWindow::Bind(std::string_view buttonName, std::function<void()> action)
{
    // The buttons still exist while the window is out of view, hence the state test on each press.
    // The action is captured by copy, as the parameter is gone by then.
    if (auto* button = Object().Find<SpriteButton>(buttonName))
        button->OnPressed.Add(*this, [this, action] {
            if (IsInState(States::Shown))
                action();
        });
}

void PauseWindow::HandlePause()
{
    if (IsInState(States::Shown)) {
        GotoState(States::Hidden);
    } else {
        NotifyPaused();
        GotoState(States::Shown);
    }
}

void PauseWindow::ShownBegin()
{
    SlideTo(ShownPlace);
    Log::Info("shown");
}

void PauseWindow::HiddenBegin()
{
    SlideTo(HiddenPlace);
    NotifyUnpaused();
}

void PauseWindow::SlideTo(Vec3 place)
{
    // A slide still under way is dropped first, or two tweens would pull the window to different
    // places.
    Tween::KillAll(Object());
    Tween::Move(Object(), place, SlideSeconds);
}

} // namespace zelmo
