#pragma once

#include "defence/level/LevelController.h"

namespace zelmo {

class Character;
class Character_FirePrince;

/// Won when the fire prince dies; lost when he explodes.
class LevelController_FirePrince final : public LevelController {
    void OnStart() override;
    void HandlePrinceState(const State& state, const State* previous);
    Routine LoseAfterExplosion();

    Ref<Character_FirePrince> firePrince;
};

/// Won when every listed plant has reached its stage. It cannot be lost.
class LevelController_PlantoidGrowth final : public LevelController {
public:
    struct PlantoidGrowthCondition {
        Ref<Character> plantoid;
        int successGrowthStage = 0;

        /// A plant that has no stages always meets it.
        bool IsMet() const;
    };

    std::vector<PlantoidGrowthCondition> growthConditions;

private:
    void OnStart() override;
    void CheckConditions();
};

/// Marks a survival level. It is no level controller and does nothing.
class LevelController_Survival final : public Component {};

} // namespace zelmo
