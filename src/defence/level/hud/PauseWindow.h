#pragma once

#include "core/state/StateMachineObject.h"

namespace zelmo {

/// A window that slides in and out with the HUD's pause button. It only raises events, for the scene to
/// connect. Its children "RestartButton", "ExitButton" and "ContinueButton" are optional.
class PauseWindow final : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Hidden{"hidden"};
        static constexpr StateName Shown{"shown"};
    };

    std::string pauseButtonName = "GUICamera/HUD/PauseButton";
    Event<> NotifyPaused;
    Event<> NotifyUnpaused;
    Event<> NotifyRestart;
    Event<> NotifyExit;

private:
    void InitStates() override;
    void HandlePause();
    void ShownBegin();
    void HiddenBegin();
    void SlideTo(Vec3 place);
    /// The action is taken only while the window is shown.
    void Bind(std::string_view buttonName, std::function<void()> action);
};

} // namespace zelmo
