#pragma once

#include "defence/creeps/track/SpatialQueryManager.h"
#include "defence/launcher/weapons/Weapon.h"

namespace zelmo {

/// Says what the weapon on its object aims at. This kind never finds anything.
class WeaponTargeter : public Component {
public:
    static constexpr bool Copyable = true;

    virtual const WeaponTargetingInfo& Target(Weapon& /*weapon*/) { return targetInfo; }

protected:
    void OnStart() override;

    /// The objects of its track, between two alphas, that pass a test against its own unit.
    SpatialQueryResult Query(float startAlpha, float endAlpha, Filter::PassFunction passes) const;
    /// The one within range that is nearest along the track, or null.
    TrackObject* FindTargetInRange(const Weapon& weapon, Filter::PassFunction passes) const;
    /// Null makes the record invalid.
    const WeaponTargetingInfo& AimAt(TrackObject* target);

    WeaponTargetingInfo targetInfo;
    Ref<TrackObject> unit;

private:
    Ref<SpatialQueryManager> spatialQueryManager;
};

/// Aims at the nearest object of another team.
class WeaponTargeter_NearestUnit final : public WeaponTargeter {
public:
    bool sparesFriends = false; ///< aims at fire alone, for a tower that stands among plants and buckets

    const WeaponTargetingInfo& Target(Weapon& weapon) override;
};

/// Aims at the nearest object that has room for more water.
class WeaponTargeter_WaterAbsorbers final : public WeaponTargeter {
public:
    const WeaponTargetingInfo& Target(Weapon& weapon) override;
};

/// Aims at the fire creature that has come furthest, or else at the thirstiest friend, or else at the nearest
/// leafy plant.
class WeaponTargeter_LeafyPlantoid final : public WeaponTargeter {
public:
    const WeaponTargetingInfo& Target(Weapon& weapon) override;

private:
    float ScoreOf(const SpatialQueryResult::Entry& candidate, bool fireOnTrack) const;
};

/// Aims at the place of one object.
class WeaponTargeter_Transform final : public WeaponTargeter {
public:
    Ref<SceneObject> targetLocation;

    const WeaponTargetingInfo& Target(Weapon& weapon) override;
};

/// Aims where a finger is dragged to from its object's `InputListener`, as far as the weapon reaches.
class WeaponTargeter_TouchLocation final : public WeaponTargeter {
public:
    const WeaponTargetingInfo& Target(Weapon& weapon) override;

private:
    void OnStart() override;

    bool Input_OnFingerDragMove(int fingerIndex, Vec2 fingerPos, Vec2 delta);
};

} // namespace zelmo
