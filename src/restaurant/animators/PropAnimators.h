#pragma once

#include "restaurant/Emotion.h"
#include "restaurant/animators/SpriteAnimator.h"

namespace zelmo {

/// "ready", "eat" and "empty" of the `Dish` on the same object.
class DishAnimator final : public SpriteAnimator {
public:
    static constexpr auto SheetName = "dishes_196w116h";
    static constexpr int FullPicture = 1;
    static constexpr int EmptyPicture = 5;

    static std::string getSpriteName(Emotion emotion, int eatenState);

private:
    std::optional<Routine> Animation(std::string_view name) override;
    Routine Eat(Emotion emotion);
};

/// "closed", "available" and "occupied": what lies on the counter at a seat.
class SeatAnimator final : public SpriteAnimator {
    std::optional<Routine> Animation(std::string_view name) override;
};

/// "ready", "make" and "closed", in all of which a station looks the same.
class StationAnimator final : public SpriteAnimator {
    std::optional<Routine> Animation(std::string_view name) override;
};

/// "ready" and "wash", in both of which the sink looks the same.
class SinkAnimator final : public SpriteAnimator {
    std::optional<Routine> Animation(std::string_view name) override;
};

} // namespace zelmo
