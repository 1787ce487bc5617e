/*
 * Turns the controller's countdowns into button text and lets a click act only once the matching
 * time is zero or less. HintOrSkipButton reads TimeToHint until hasHinted is set and TimeToSkip
 * after that; the text, image and click all follow the same flag. A click that comes early only
 * makes the timer punch. Skipping ends in the controller's DoLevelOutro for both buttons.
 */
#include "maze/hud/SkipButtons.h"

#include "core/text/Localizer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "maze/GameController_PX.h"
#include "maze/LevelMessages.h"
#include "maze/SoundManager_PX.h"
#include "maze/grid/Grid.h"

namespace zelmo {
namespace {

/// Answers a click that came too early.
void DrawAttentionTo(Text& timer)
{
    constexpr Vec3 Growth{0.2F};
    constexpr float PunchSeconds = 0.5F;
    Tween::PunchScale(timer.Object(), Growth, PunchSeconds);
}

} // namespace

std::string CountdownText(float seconds)
{
    constexpr int SecondsPerMinute = 60;
    if (seconds <= 0)
        return {};
    // Fractions are cut off: 119.9 seconds gives "1:59", and 0.5 gives "0:00" and not an empty
    // text.
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}", whole / SecondsPerMinute, whole % SecondsPerMinute);
}

void HintOrSkipButton::ChangeLanguage()
{
    Localizer::Show(*ButtonText, hasHinted ? "Skip" : "Hint");
}

void HintOrSkipButton::OnUpdate()
{
    TimerText->text = CountdownText(TimeToWait());
    ButtonImage->sprite = hasHinted ? SkipSprite : HintSprite;
}

float HintOrSkipButton::TimeToWait() const
{
    const GameController_PX& controller = *GameController_PX::Instance;
    return hasHinted ? controller.TimeToSkip : controller.TimeToHint;
}

void HintOrSkipButton::OnClick()
{
    SoundManager_PX::Play(SoundType_PX::Hint);
    if (GameController_PX::Instance->IsTransitioning())
        return;

    if (TimeToWait() > 0)
        DrawAttentionTo(*TimerText);
    else if (hasHinted)
        Skip();
    else
        GiveHint();
}

void HintOrSkipButton::GiveHint()
{
    const GameController_PX& controller = *GameController_PX::Instance;
    // Set before ChangeLanguage below, which reads it to switch the label to "Skip".
    hasHinted = true;
    const std::string tiles = controller.TileGrid->Hint();
    const std::string cards = controller.TileGrid->HintMemory();
    // The timer has reached zero or gone below by now, so the sign is dropped: -12 is sent as 12.
    QueueLevelMessage<LevelEvent_Hint>(tiles, cards, std::abs(controller.TimeToHint),
                                       controller.StartHintTime);
    ChangeLanguage();

    // A hint may finish both sides of a gate at once, and the search that opens a gate does not pass it.
    constexpr float GateOpeningSeconds = 0.5F;
    After(GateOpeningSeconds, [] { GameController_PX::Instance->QueuePathUpdate(); });
}

void HintOrSkipButton::Skip()
{
    GameController_PX& controller = *GameController_PX::Instance;
    QueueLevelMessage<LevelEvent_Skip>(std::abs(controller.TimeToSkip), controller.StartSkipTime);
    controller.DoLevelOutro();
}

void SkipTimerButton::OnUpdate()
{
    text->text = CountdownText(GameController_PX::Instance->TimeToSkip);
}

void SkipTimerButton::OnClick()
{
    SoundManager_PX::Play(SoundType_PX::GenClick_01);
    GameController_PX& controller = *GameController_PX::Instance;
    if (controller.TimeToSkip > 0)
        DrawAttentionTo(*text);
    else if (!controller.IsTransitioning())
        controller.DoLevelOutro();
}

} // namespace zelmo
