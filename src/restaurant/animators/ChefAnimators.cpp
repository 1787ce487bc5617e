/*
 * Two flip-books of the chef: one runs for a fixed number of pictures and ends, the other loops on
 * a UI image.
 */
#include "restaurant/animators/ChefAnimators.h"

#include "engine/ui/Image.h"

#include <fmt/core.h>

namespace zelmo {

namespace {

constexpr int PicturesPerCycle = 12;
constexpr int PicturesPerDish = 39;
constexpr float SecondsPerPicture = 0.05F;

} // namespace

std::optional<Routine> ChefAnimator::Animation(std::string_view name)
{
    if (name == "horizontal")
        return Cook("ChefAnim");
    if (name == "vertical")
        return Cook("ChefAnimVertical");
    return std::nullopt;
}

Routine ChefAnimator::Cook(std::string sheet)
{
    for (int shown = 0; shown < PicturesPerDish; ++shown) {
        // The 39 pictures are three rounds of 0 to 11 and then 0 to 2, at 0.05 seconds each about
        // 1.95 seconds in all.
        Show(sheet, fmt::format("{}_{}", sheet, shown % PicturesPerCycle));
        co_await Seconds(SecondsPerPicture);
    }
}

Routine ChefSimpleAnimator::Cycle()
{
    const Ref<Image> image = Get<Image>();
    int picture = spriteStartFrame;
    while (image) {
        image->sprite = loadSprite(spriteGroupName, fmt::format("{}_{}", spritePrefix, picture));
        // The last number is itself shown: with 0 and 11, picture 11 is followed by 0.
        picture = picture < spriteFrameCount ? picture + 1 : spriteStartFrame;
        co_await Seconds(frameDelay);
    }
}

} // namespace zelmo
