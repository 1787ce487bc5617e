/*
 * HUD widgets that write the level's state or an object's health into their own text or sprite.
 * After setup, the score, timer and health texts change only when their source raises an event;
 * the info panel instead runs a timed fade once the intro state begins. The test for a text comes
 * before each of the three text widgets subscribes, so their handlers write without testing again.
 */
#include "defence/level/hud/Displays.h"

#include "core/text/Localizer.h"
#include "defence/creeps/objects/Attributes.h"
#include "defence/level/menus/MenuSprites.h"
#include "defence/level/objectives/CountdownLevels.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextRenderer.h"
#include "engine/platform/Log.h"

namespace zelmo {

namespace {

/// Logs an error when the widget's object has no text to write to.
bool HasText(const Component& widget)
{
    if (!widget.Get<TextRenderer>())
        Log::Error("{} has no text to write to", widget.Object().name);
    return widget.Get<TextRenderer>() != nullptr;
}

} // namespace

void ScoreDisplay::OnCreate()
{
    const SceneObject* holder = Scene::Find(levelControllerObjectName);
    if (!holder || !HasText(*this))
        return;
    if (auto* level = holder->Get<LevelController>())
        level->OnScoreUpdate.Add(*this, &ScoreDisplay::HandleScoreChange);
    else
        Log::Warning("Score Display can't find the LevelController component on object: {}",
                     levelControllerObjectName);
}

void ScoreDisplay::HandleScoreChange(int newScore, int)
{
    Get<TextRenderer>()->text = std::to_string(newScore);
}

void TimerDisplay::OnCreate()
{
    const SceneObject* holder = Scene::Find(levelControllerObjectName);
    if (!holder || !HasText(*this))
        return;
    if (auto* level = holder->Get<LevelController_Countdown>())
        level->OnTimerUpdate.Add(*this, &TimerDisplay::HandleTimerChange);
    else if (Object().Parent())
        Object().Parent()->SetActive(false);
}

void TimerDisplay::HandleTimerChange(float timeLeft)
{
    constexpr float LastSeconds = 5;
    // The inner braces take the number of decimals from the last argument: 12.3 gives "12" and
    // 4.256 gives "4.26". A time that has run below zero shows as "0.00".
    Get<TextRenderer>()->text =
        fmt::format("{:.{}f}", std::max(0.0F, timeLeft), timeLeft < LastSeconds ? 2 : 0);
}

void InfoPanel::OnStart()
{
    LevelController* level = LevelController::Find();
    if (!level)
        return Log::Error("No Level Controller found!");
    setChildText(Object(), "Text", Localizer::LocalizeText(level->visibleName));
    Get<SpriteRenderer>()->color.a = startingAlpha;
    level->Register_OnStateBegan(*this, [this, level] {
        if (level->IsInState(LevelController::States::Intro))
            Start(Fade());
    });
}

Routine InfoPanel::Fade()
{
    // With the defaults the alpha goes 0.75, 0.70 and so on down to 0.30, with a wait of 0.1
    // seconds after each. finishAlpha itself is not reached, since step stays below stepNum. A
    // stepNum of zero skips the loop and with it the division.
    for (int step = 0; step < stepNum; ++step) {
        Get<SpriteRenderer>()->color.a =
            Lerp(startingAlpha, finishAlpha, static_cast<float>(step) / static_cast<float>(stepNum));
        co_await Seconds(stepDelay);
    }
    Get<SpriteRenderer>()->color.a = 0;
    Object().SetActive(false);
}

void UI_Health::OnStart()
{
    auto* attributes = (target ? *target : Object()).Get<Attribute_Basic>();
    if (!attributes)
        return Log::Error("UI_Health: Unable to find health target: {}", Object().name);
    if (!Get<TextRenderer>())
        return Log::Error("UI_Health: Could not find attached text mesh: {}", Object().name);
    attributes->NotifyHealthUpdate.Add(*this,
                                       [this](Attribute_Basic&, float health, float) { Show(health); });
    // The event only tells of later updates, so the starting health is written here.
    Show(attributes->Health());
}

void UI_Health::Show(float health)
{
    Get<TextRenderer>()->text = fmt::format("{}{}", label_text, health);
}

} // namespace zelmo
