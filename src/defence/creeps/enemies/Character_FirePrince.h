#pragma once

#include "defence/creeps/objects/Character.h"

namespace zelmo {

class AnimController_FirePrince;
class ProgressBar;

/// The boss. He stands still and grows on a timer, which water pushes back. He explodes when he outgrows his
/// last stage, and dies when his health runs out. The level ends on either; he never removes himself.
class Character_FirePrince final : public Character {
public:
    struct States : Character::States {
        static constexpr StateName Explode{"explode"};
        static constexpr StateName Hitreact{"hitreact"};
    };

    struct StageData {
        float time = 1; ///< seconds until the next stage
        Vec3 scale{1};  ///< of his sprite
        float maxHPBonus = 0;
    };

    /// Stage 0 lasts for the spawn clip.
    std::vector<StageData> growthStages = std::vector<StageData>(6);
    int minBalloonStageForHitReact = 3;
    float waterGrowthDamageRatio = 0.1F; ///< seconds of growth undone per unit of water
    Template attackBurning;              ///< set on all other teams at each growth after the first

    /// With the new stage and the old one.
    Event<int, int> NotifyGrowthStageUpdate;

    int GrowthStage() const { return growthStage; }

    void handleBalloonImpact(Balloon& balloon) override;

    void OnStart() override;
    void OnUpdate() override;

private:
    void InitStates() override;
    void handleWaterChanged(Attribute_Basic& sender, int water, int deltaWater) override;
    void handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta) override;

    void SetUpGrowthBar();
    void ResetDamageBar();
    bool IsGrowing() const;
    /// Moves the growth forward by so many seconds, or back.
    void AddGrowth(float seconds);
    void updateGrowthStage(int stage);
    void SetEnemiesBurning();

    void SpawnBegin();
    void GrowBegin();
    /// Has the animation controller enter that state, and goes idle when its clip has ended.
    void AnimateThenIdle(StateName animationState);
    void StopListening();

    Ref<AnimController_FirePrince> animController;
    Ref<ProgressBar> growthProgressBar;
    Ref<ProgressBar> damageProgressBar;
    int growthStage = 0;
    float growthTimer = 0;
};

} // namespace zelmo
