#pragma once

#include "restaurant/animators/SpriteAnimator.h"

namespace zelmo {

/// "horizontal" and "vertical": the two chefs at work, for as long as a dish takes.
class ChefAnimator final : public SpriteAnimator {
    std::optional<Routine> Animation(std::string_view name) override;
    Routine Cook(std::string sheet);
};

/// Loops numbered pictures on the UI image of its object.
class ChefSimpleAnimator final : public SpriteAnimator {
public:
    std::string spritePrefix = "ChefAnim";
    std::string spriteGroupName = "ChefAnim"; ///< the sheet
    int spriteStartFrame = 0;
    int spriteFrameCount = 11; ///< the number of the last picture
    float frameDelay = 0.05F;  ///< seconds

private:
    void OnStart() override { Start(Cycle()); }
    Routine Cycle();
};

} // namespace zelmo
