/*
 * Picks the customer's picture from the sheet named after the object, so that name must match the
 * art. Most animations are a single pose; eating alternates two.
 */
#include "restaurant/animators/CustomerAnimator.h"

#include "restaurant/floor/Customer.h"

#include <fmt/core.h>

namespace zelmo {

namespace {

constexpr float SecondsPerChew = 1;

std::string EmotionPose(const Customer& customer)
{
    return fmt::format("{}_{}", EmotionName(customer.getCurrentEmotion()), customer.getCurrentIntensity());
}

} // namespace

std::optional<Routine> CustomerAnimator::Animation(std::string_view name)
{
    if (name == "menu")
        return Pose("Menu");
    // The emotion and intensity are read once, when the animation starts; a later change needs
    // another "emotion" to show.
    if (name == "emotion")
        return Pose(EmotionPose(*Get<Customer>()));
    if (name == "wait")
        return Pose("Neutral");
    if (name == "eat")
        return Eat();
    if (name == "leave")
        return Pose("Disgusted_100");
    return std::nullopt;
}

Routine CustomerAnimator::Pose(std::string_view pose)
{
    const std::string& look = Object().name;
    return Still(look, fmt::format("{}_{}", look, pose));
}

Routine CustomerAnimator::Eat()
{
    const std::string look = Object().name;
    // Has no end of its own, so "eat" runs until it is stopped or replaced and never raises
    // `onAnimEnd`.
    for (bool biting = true;; biting = !biting) {
        Show(look, look + (biting ? "_Eating_1" : "_Eating_2"));
        co_await Seconds(SecondsPerChew);
    }
}

} // namespace zelmo
