#pragma once

#include "defence/creeps/objects/Character.h"

namespace zelmo {

class ProgressBar;

/// Base of the plants that grow stage by stage, starting at stage 1. Entry 0 of their tables is never read.
class StagedPlantoid : public Character {
public:
    /// How a stage holds water.
    struct WaterSettings {
        int waterMax = 10;
        int waterInitial = 0;
        int waterRegenAmount = 0;
        float waterRegenTimer = 1; ///< seconds
    };

    static constexpr int UsualStageCount = 5;

    /// After each growth, with the stage reached in both places.
    Event<int, int> NotifyGrowthStageUpdate;

    int GrowthStage() const { return growthStage; }

protected:
    void ApplyWaterSettings(const WaterSettings& settings);
    /// These do nothing without a bar.
    void ResetWaterBar(int maximum, int value);
    void ShowWater();
    /// Replaces the object's `BalloonCollisionData` and `TrackObstacleData` with the template's.
    void ExchangeObstacleData(const Template& source);

    /// Removes the object's component of that kind, if it has one.
    template <class T>
    void Remove()
    {
        if (T* component = Get<T>())
            component->Destroy();
    }

    int growthStage = 1;

private:
    ProgressBar* WaterBar() const;
};

} // namespace zelmo
