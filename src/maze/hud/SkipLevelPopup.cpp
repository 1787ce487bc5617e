/*
 * Polls the controller each frame and opens the offer when TimeToSkipPopup has run out, unless it
 * was opened before or declined for the run. Open locks the input; SkipLevel and StayOnLevel
 * unlock it again through Close, while a level that ends behind the popup goes straight to
 * Dismiss. Dismiss stores the toggle, switches the object off and sends the closing message.
 */
#include "maze/hud/SkipLevelPopup.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Toggle.h"
#include "maze/GameController_PX.h"
#include "maze/LevelMessages.h"
#include "maze/hud/Labels.h"

namespace zelmo {

void SkipLevelPopup::ChangeLanguage()
{
    constexpr std::pair<const char*, const char*> Labels[] = {
        {"Text_Instructions", "You_can_skip_a_level"},
        {"Text_Skip", "Skip_Level"},
        {"SkipButton/Text", "Yes_skip_level"},
        {"StayButton/Text", "No_I_want_to_continue"},
        {"Toggle/Background/Label", "Dont_show_this_popup_again"},
    };
    for (const auto& [path, key] : Labels)
        LocalizeLabelAt(std::string("Canvas/SkipPopupPanel/SkipPopup/") + path, key);
}

void SkipLevelPopup::OnUpdate()
{
    const GameController_PX& controller = *GameController_PX::Instance;
    if (controller.IsTransitioning()) {
        // If it is open, the level was won behind it: it closes as if stayed on, and the board stays locked.
        if (triggeredThisLevel)
            Dismiss(false);
        else
            Object().SetActive(false);
    } else if (controller.TimeToSkipPopup <= 0 && !triggeredThisLevel && !*doNotShow) {
        QueueLevelMessage<LevelEvent_SkipPopupShown>(controller.StartSkipPopupTime);
        Open();
    }
}

void SkipLevelPopup::Open()
{
    constexpr float GrowSeconds = 0.35F;
    GameController_PX::Instance->lockInput();
    // Stays set after closing. It keeps OnUpdate from opening the popup again, and tells it to
    // send a closing message if a transition begins.
    triggeredThisLevel = true;
    Tween::Scale(Object().SetActive(true), 1, GrowSeconds).With(Ease::InQuart);
}

void SkipLevelPopup::SkipLevel()
{
    // A timer that ran out behind the popup may have won the level meanwhile.
    const bool skipped = !GameController_PX::Instance->IsTransitioning();
    if (skipped)
        GameController_PX::Instance->DoLevelOutro();
    // Sends false if the level was already won, so that the message does not count as a skip.
    Close(skipped);
}

void SkipLevelPopup::Close(bool skipped)
{
    GameController_PX::Instance->unlockInput();
    Dismiss(skipped);
}

void SkipLevelPopup::Dismiss(bool skipped)
{
    *doNotShow = DoNotShowToggle->checked;
    Object().SetActive(false);
    QueueLevelMessage<LevelEvent_SkipPopupClosed>(std::abs(GameController_PX::Instance->TimeToSkipPopup),
                                                  skipped, *doNotShow);
}

} // namespace zelmo
