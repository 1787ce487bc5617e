/*
 * Fills the labels of a scored note, then leaves a routine to hide the object and destroy it
 * later.
 */
#include "restaurant/hud/BonusFeedback.h"

#include "engine/draw/TextRenderer.h"
#include "restaurant/hud/StarMeter.h"

namespace zelmo {

namespace {

constexpr float ShownSeconds = 1.5F;
constexpr float HiddenSeconds = 2;

} // namespace

void BonusFeedback::showFeedback(float starsBonus, std::string feedbackTextValue)
{
    auto& feedbackText = *Object().Find<TextRenderer>("FeedbackText");
    auto& plusOrMinusText = *Object().Find<TextRenderer>("Satisfaction/PlusOrMinusText");
    auto& satisfactionMeter = *Object().Find<StarMeter>("Satisfaction/StarMeter");

    // The strip shows a size without a sign: -10 points give 10 / 5 = 2 stars.
    satisfactionMeter.displayStars(std::abs(starsBonus / StarMeter::PointsPerStar));
    feedbackText.text = std::move(feedbackTextValue);
    // A gain keeps the sign text that the object already has, and a bonus of 0 keeps its colours
    // too.
    if (starsBonus < 0)
        plusOrMinusText.text = '-';
    if (starsBonus != 0)
        feedbackText.color = plusOrMinusText.color = starsBonus > 0 ? GainColor : LossColor;
    Start(waitForDeath());
}

Routine BonusFeedback::waitForDeath()
{
    co_await Seconds(ShownSeconds);
    Object().SetActive(false).Destroy(HiddenSeconds);
}

} // namespace zelmo
