#pragma once

#include "defence/Dimensions.h"
#include "defence/creeps/objects/Character.h"
#include "defence/creeps/scenes/Battlefield.h"
#include "defence/creeps/scenes/UnitTemplates.h"
#include "defence/creeps/scenes/UnitTuning.h"
#include "support/app/AppPhone.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zelmo {

/// A bare defence level in play: tracks, ground, water and gates, and no launcher. It is never won by itself.
class CreepField : public AppPhone {
public:
    /// `addSpawners` fills the level's spawner object.
    explicit CreepField(const Template::Builder& addSpawners = nullptr);

    SceneObject& Layer() const { return Object(dimensions::GameplayLayerName); }
    LevelController& Level() const { return Get<LevelController>("LevelController"); }
    TrackObject& Gates() const { return Get<TrackObject>("CastleGates"); }

    /// These two run a frame, so that the unit has started.
    Character& Place(const Template& unit, float x, int lane = 0);
    Character& Release(const Template& creep, float x, int lane = 0);

    /// Offers the unit so many droplets, one by one, within this frame.
    void Soak(TrackObject& unit, int droplets);
    /// Drops a balloon of that stage and runs until its burst has reached the unit. Gives the balloon's id.
    int DropBalloonOn(const TrackObject& unit, int stage);
    void TapWorld(Vec2 point);
    void PauseFor(Duration duration);
    [[nodiscard]] bool UntilState(const StateMachineObject& unit, StateName state, Duration limit = 10s);
};

} // namespace zelmo
