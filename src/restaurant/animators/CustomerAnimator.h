#pragma once

#include "restaurant/animators/SpriteAnimator.h"

namespace zelmo {

/// "menu", "emotion", "wait", "eat" and "leave" of the `Customer` on the same object, from the sheet that has
/// the object's name.
class CustomerAnimator final : public SpriteAnimator {
    std::optional<Routine> Animation(std::string_view name) override;
    Routine Pose(std::string_view pose);
    Routine Eat();
};

} // namespace zelmo
