#pragma once

#include "restaurant/animators/SpriteAnimator.h"
#include "restaurant/floor/Facing.h"

namespace zelmo {

/// "stand" and "walk" of the `Waiter` on the same object, in the facing that he has when they start.
class WaiterAnimator final : public SpriteAnimator {
public:
    /// Holds the walk to the left and all standing pictures.
    static constexpr auto StandingSheet = "Waiter_Walk_Left_169w278h";

    static std::string StandingPicture(Facing facing);

private:
    std::optional<Routine> Animation(std::string_view name) override;
    Routine Stand(Facing facing);
    Routine Walk(Facing facing);
};

} // namespace zelmo
