/*
 * Buttons that act on the running level. The pause button keeps a two-state machine whose state
 * starts roll the extra buttons, swap the sprites, show or hide the overlay and pause or unpause
 * the level controller, so a press needs only to change state. The others look the level up at the
 * press and do nothing without one.
 */
#include "defence/level/buttons/LevelButtons.h"

#include "core/text/Localizer.h"
#include "defence/level/LevelController.h"
#include "defence/level/buttons/SpriteButton.h"
#include "defence/level/menus/Controller_LevelComplete.h"
#include "defence/level/menus/MenuSprites.h"

namespace zelmo {

void ButtonController_Pause::InitStates()
{
    AddState({.name = States::Paused,
              .OnStateBegin = &ButtonController_Pause::PausedBegin,
              .IsTransitionInAllowed = [this] {
                  // Outside gameplay the request is refused, so the level is not paused from
                  // another state.
                  return levelController->IsInState(LevelController::States::Gameplay);
              }});
    AddState({.name = States::Unpaused, .OnStateBegin = &ButtonController_Pause::UnpausedBegin});
}

void ButtonController_Pause::OnStart()
{
    ButtonController_Rollout::OnStart();
    levelController = LevelController::Find();
    // Victory switches off the touches only; a loss of focus still reaches OnFocusChanged, which
    // checks for gameplay itself.
    levelController->NotifyVictory.Add(*this, [this] { EnableButton(false); });
    setChildText(Hud(), "PauseOverlay/LevelName", Localizer::LocalizeText(levelController->visibleName));
    // Needs levelController to be set, since the start of the unpaused state calls it.
    GotoState(States::Unpaused);
}

void ButtonController_Pause::OnPressed()
{
    ButtonController_Rollout::OnPressed();
    GotoState(IsInState(States::Paused) ? States::Unpaused : States::Paused);
}

void ButtonController_Pause::OnFocusChanged(bool hasFocus)
{
    // Press toggles, so a paused level is left out here: a second toggle would resume it in the
    // background.
    if (!hasFocus && IsInState(States::Unpaused) &&
        levelController->IsInState(LevelController::States::Gameplay))
        Press();
}

void ButtonController_Pause::PausedBegin()
{
    RollOut();
    Get<SpriteButton>()->SetSprites("play_btn_up", "play_btn_down");
    ShowPauseScreen(true);
    levelController->Pause();
}

void ButtonController_Pause::UnpausedBegin()
{
    RollIn();
    Get<SpriteButton>()->SetSprites("pause_btn_up", "pause_btn_down");
    ShowPauseScreen(false);
    levelController->Unpause();
}

void ButtonController_Pause::ShowPauseScreen(bool shown)
{
    setChildActive(Hud(), "TopLeftAnchor/Settings", shown);
    setChildActive(Hud(), "PauseOverlay", shown);
}

void ButtonController_Continue::OnStart()
{
    // Without a level-complete screen the button stays on.
    if (const auto* screen = Scene::FindFirst<Controller_LevelComplete>(); screen && !screen->Victory) {
        EnableButton(false);
        ShowMenuSprite(Object(), "lc_nextlevel_btn_d");
    }
}

void ButtonController_Continue::OnPressed()
{
    if (auto* level = LevelController::Find())
        level->Continue();
}

void ButtonController_Restart::OnPressed()
{
    if (auto* level = LevelController::Find())
        level->Restart();
}

void ButtonController_ReturnToLevelSelect::OnPressed()
{
    if (auto* level = LevelController::Find())
        level->ReturnToLevelSelect();
}

} // namespace zelmo
