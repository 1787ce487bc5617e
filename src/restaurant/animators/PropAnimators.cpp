/*
 * Animations for the things around the customers. Dishes and seats change their picture, while
 * stations and the sink only accept their names and keep their look.
 */
#include "restaurant/animators/PropAnimators.h"

#include "engine/draw/SpriteRenderer.h"
#include "restaurant/floor/Dish.h"

#include <fmt/core.h>

namespace zelmo {

namespace {

constexpr float SecondsPerBite = 1;
constexpr auto SeatSheet = "ui_elements";

} // namespace

std::string DishAnimator::getSpriteName(Emotion emotion, int eatenState)
{
    return fmt::format("{}_{}", EmotionSpriteName(emotion), eatenState);
}

std::optional<Routine> DishAnimator::Animation(std::string_view name)
{
    // Fetched before the name is compared, so even an unknown name needs a `Dish` on the object.
    const Emotion emotion = Get<Dish>()->getEmotion();
    if (name == "ready")
        return Still(SheetName, getSpriteName(emotion, FullPicture));
    if (name == "eat")
        return Eat(emotion);
    if (name == "empty")
        return Still(SheetName, getSpriteName(emotion, EmptyPicture));
    return std::nullopt;
}

Routine DishAnimator::Eat(Emotion emotion)
{
    // Shows pictures 1 to 5 for a second each, so a meal takes five seconds and leaves the empty
    // picture in place.
    for (int picture = FullPicture; picture <= EmptyPicture; ++picture) {
        Show(SheetName, getSpriteName(emotion, picture));
        co_await Seconds(SecondsPerBite);
    }
}

std::optional<Routine> SeatAnimator::Animation(std::string_view name)
{
    if (name == "closed")
        return Still(SeatSheet, "reserved");
    if (name == "available")
        return Still(SeatSheet, "menu");
    if (name != "occupied")
        return std::nullopt;
    // An occupied seat shows nothing on the counter, and the one-frame hold still lets the
    // animation start and end like the others.
    spriteRenderer->sprite = {};
    return Hold();
}

std::optional<Routine> StationAnimator::Animation(std::string_view name)
{
    // Returning a routine that changes nothing, and not an empty result, makes the start and end
    // events fire for these names.
    if (name == "ready" || name == "make" || name == "closed")
        return Hold();
    return std::nullopt;
}

std::optional<Routine> SinkAnimator::Animation(std::string_view name)
{
    if (name == "ready" || name == "wash")
        return Hold();
    return std::nullopt;
}

} // namespace zelmo
