#pragma once

#include "defence/creeps/plants/StagedPlantoid.h"

namespace zelmo {

/// The roots of a palm. Each full bar of water grows it into a sturdier obstacle. Knocked out, it can be
/// watered back to life; it dies for good only with its tree.
class Character_PalmPlantoid final : public StagedPlantoid {
public:
    struct StageData {
        WaterSettings water;
        float healthMax = 20;
        Template obstacleDataTemplate;      ///< carries a `BalloonCollisionData` and a `TrackObstacleData`
        float ressurectionHealthMod = 0.5F; ///< the share of its health with which it revives
    };

    std::vector<StageData> growthStages = std::vector<StageData>(UsualStageCount);
    int waterRequiredToRez = 10; ///< no more than a stage can hold

    bool isFullyGrown() const { return growthStage >= std::ssize(growthStages) - 1; }

    void OnStart() override;

private:
    void InitStates() override;
    void handleWaterChanged(Attribute_Basic& sender, int water, int deltaWater) override;
    void handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta) override;

    const StageData& Stage() const { return growthStages.at(growthStage); }
    void Drink(int water, int gained);
    void Grow();

    void DestroyedBegin();
    void DestroyedEnd();
    void DeadBegin();

    int deadWaterCounter = 0;
};

/// The tree of a palm, a sibling of its roots. It grows when they do, and takes them along when it dies.
class Character_PalmPlantoidTree final : public StagedPlantoid {
public:
    struct StageData {
        bool canopyCollisionEnabled = false;
        Template obstacleDataTemplate;
    };

    std::vector<StageData> growthStages = std::vector<StageData>(UsualStageCount);

    void OnCreate() override;
    void OnStart() override;

private:
    void InitStates() override;
    void handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta) override;

    void FollowRoots(int newGrowthStage, int oldGrowthStage);
    void ApplyStage();
    void DeadBegin();

    Ref<Character_PalmPlantoid> roots;
};

} // namespace zelmo
