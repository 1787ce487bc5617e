#pragma once

#include "defence/creeps/plants/StagedPlantoid.h"

namespace zelmo {

/// The shooting plant. Water heals it, feeds its weapon and grows it into a better one. Once it is knocked
/// out it stays so.
class Character_LeafyPlantoid final : public StagedPlantoid {
public:
    struct StageData {
        int waterToGrow = 10; ///< gained during the stage, however much of it is spent
        WaterSettings water;
        Template weaponTemplate;
    };

    std::vector<StageData> growthStages = std::vector<StageData>(UsualStageCount);

    void OnStart() override;
    void OnUpdate() override;

private:
    void InitStates() override;
    void handleWaterChanged(Attribute_Basic& sender, int water, int deltaWater) override;
    void handleWaterAbsorbed(int waterAmount, Droplet& droplet) override;
    void handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta) override;

    const StageData& Stage() const { return growthStages.at(growthStage); }
    void Grow();
    void InstallWaitingWeapon();
    void RemoveWeapon();

    void DestroyedBegin();
    void DestroyedEnd();

    int growthWater = 0;
    Template waitingWeapon;
};

} // namespace zelmo
