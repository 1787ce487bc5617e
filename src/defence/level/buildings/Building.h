#pragma once

#include "defence/creeps/objects/TrackObject.h"
#include "defence/level/ObjectLocationPair.h"

namespace zelmo {

class ProgressBar;

/// A structure on a track. It is "idle" while it has health and "destroyed" without, and at victory it scores
/// by the state that it is in.
class Building : public TrackObject {
public:
    struct States : TrackObject::States {
        static constexpr StateName Idle{"idle"};
    };

    /// Made whenever the building passes into another damage state.
    std::vector<ObjectLocationPair> spawnOnStateChangeList;
    Event<> OnBuildingDestroyed;

    LogList GetTypeInfo() const override { return DescribeAs("Building"); }

    void OnStart() override;
    void OnUpdate() override;

protected:
    void InitStates() override;
    virtual void SetupWaterMeter();
    virtual void DestroyedBegin();
    void handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta) override;
    void handleVictory() override;

    Ref<ProgressBar> waterMeter;
    LevelController::ScoreType victoryScoreBucket = LevelController::ScoreType::BUILDING_STATE;

private:
    void DestroyedEnd();
    Routine WatchDamageStates();
    void SpawnDebris();
};

class Building_Can final : public Building {};

/// Water puts it out.
class Building_Campfire final : public Building {
    void handleWaterChanged(Attribute_Basic& sender, int water, int deltaWater) override;
};

/// Loses its weapon when it falls.
class Building_Tower final : public Building {
    void handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta) override;
};

/// Water mends it, and a touch spends its water on a unit of its `Spawner_Points`.
class Building_Barracks final : public Building {
    void OnStart() override;
    void SetupWaterMeter() override;
    void DestroyedBegin() override;
    void handleWaterChanged(Attribute_Basic& sender, int water, int deltaWater) override;
    bool ReleaseUnit();
};

} // namespace zelmo
