/*
 * Keeps the pause in one flag, which ApplyState copies to the board's lock, the blackout panel,
 * game time and the button's image. Clicks and the back key both go through OnClicked, which flips
 * the flag before it applies and reports it. OnEnable applies it as well, so those four follow the
 * flag again when the button comes back.
 */
#include "maze/hud/PauseButton.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "maze/GameController_PX.h"
#include "maze/LevelMessages.h"
#include "maze/SoundManager_PX.h"
#include "maze/hud/Labels.h"

namespace zelmo {

void PauseButton::OnStart()
{
    ChangeLanguage();
    ApplyState();
}

void PauseButton::OnUpdate()
{
    if (Input::BackWentDown())
        OnClicked();
}

void PauseButton::OnClicked()
{
    SoundManager_PX::Play(SoundType_PX::Pause);
    // Filled again at each click, so that a language changed since the start shows on the panel.
    ChangeLanguage();
    isPaused = !isPaused;
    ApplyState();
    if (isPaused)
        QueueLevelMessage<LevelEvent_Pause>();
    else
        QueueLevelMessage<LevelEvent_Unpause>();
}

void PauseButton::ApplyState()
{
    if (GameController_PX::Instance)
        GameController_PX::Instance->Locked = isPaused;
    PauseBlackoutPanel->SetActive(isPaused);
    Time::SetScale(isPaused ? 0 : 1);
    ButtonImage->sprite = isPaused ? PlayImage : PauseImage;
}

void PauseButton::ChangeLanguage()
{
    if (!Scene::Find("Canvas/PausePanel")) {
        Log::Info("no pause panel");
        return;
    }
    LocalizeLabelAt("Canvas/PausePanel/Panel/Text_PauseInstructions", "Press_the_play_button_to_continue");
    LocalizeLabelAt("Canvas/PausePanel/Panel/Text_Paused", "Paused");
}

} // namespace zelmo
