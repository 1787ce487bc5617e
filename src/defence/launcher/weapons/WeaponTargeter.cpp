/*
 * Picks what a weapon aims at. The kinds that look for units query the track through a filter,
 * choose one entry by distance or score, and record it with AimAt; the others record a place. Each
 * returns a reference to its own targetInfo, which the weapon copies. The base OnStart must run
 * first, as it finds the unit and the query manager that the queries need.
 */
#include "defence/launcher/weapons/WeaponTargeter.h"

#include "core/input/InputListener.h"
#include "defence/creeps/plants/Character_LeafyPlantoid.h"
#include "defence/launcher/contraption/FlickSpring.h"
#include "defence/launcher/water/WaterAbsorber.h"
#include "engine/platform/Log.h"

namespace zelmo {
namespace {

using Entry = SpatialQueryResult::Entry;

bool IsAnotherAbsorber(const TrackObject& own, const TrackObject& candidate)
{
    return &candidate != &own && candidate.Get<WaterAbsorber>();
}

bool IsThirsty(const TrackObject& object)
{
    return object.Attr_character().Water() < object.Attr_character().waterMax;
}

bool IsFire(const Entry& entry)
{
    return entry.object->Attr_character().team == Team::Combustible;
}

} // namespace

void WeaponTargeter::OnStart()
{
    targetInfo.location = Object().Position();
    unit = Get<TrackObject>();
    spatialQueryManager = SpatialQueryManager::Find();
}

SpatialQueryResult WeaponTargeter::Query(float startAlpha, float endAlpha, Filter::PassFunction passes) const
{
    // Without a unit or a manager the result is empty, so callers may use unit once they have an
    // entry.
    if (!unit || !spatialQueryManager)
        return {};
    return spatialQueryManager->findObjectsInTrackRegion(unit->GetTrackDataObject(), startAlpha, endAlpha,
                                                         Filter(*unit, passes));
}

TrackObject* WeaponTargeter::FindTargetInRange(const Weapon& weapon, Filter::PassFunction passes) const
{
    const auto found = Query(weapon.MinAlphaRange(), weapon.MaxAlphaRange(), passes).objects;
    // Distance is measured in track alpha, not in world units. From 0.5, an entry at 0.6 beats one
    // at 0.2.
    const auto distance = [this](const Entry& entry) { return std::abs(entry.key - unit->GetTrackAlpha()); };
    return found.empty() ? nullptr : std::ranges::min_element(found, {}, distance)->object;
}

const WeaponTargetingInfo& WeaponTargeter::AimAt(TrackObject* target)
{
    targetInfo.target = target;
    // Without a target the last location is kept, but the record is marked invalid.
    targetInfo.valid = target != nullptr;
    if (target)
        targetInfo.location = target->Object().Position();
    return targetInfo;
}

const WeaponTargetingInfo& WeaponTargeter_NearestUnit::Target(Weapon& weapon)
{
    // Passes a pair when either side burns, so for a unit that does not burn itself only fire is
    // left.
    const auto burns = [](const TrackObject& a, const TrackObject& b) {
        return a.Attr_character().team == Team::Combustible || b.Attr_character().team == Team::Combustible;
    };
    // The plus turns the lambda into a plain function pointer, which it can be because it captures
    // nothing.
    return AimAt(FindTargetInRange(weapon, sparesFriends ? +burns : TrackObject::DifferentTeamCompare));
}

const WeaponTargetingInfo& WeaponTargeter_WaterAbsorbers::Target(Weapon& weapon)
{
    return AimAt(FindTargetInRange(weapon, [](const TrackObject& own, const TrackObject& candidate) {
        return IsAnotherAbsorber(own, candidate) && IsThirsty(candidate);
    }));
}

const WeaponTargetingInfo& WeaponTargeter_LeafyPlantoid::Target(Weapon& weapon)
{
    auto found = Query(0, 1, IsAnotherAbsorber).objects;
    // Must be asked before the entries out of range are erased: a fire anywhere on the track, even
    // beyond reach, changes how leafy plants score.
    const bool fireOnTrack = std::ranges::any_of(found, IsFire);
    std::erase_if(found, [&weapon](const Entry& entry) {
        return entry.key < weapon.MinAlphaRange() || entry.key > weapon.MaxAlphaRange();
    });
    const auto score = [&](const Entry& entry) { return ScoreOf(entry, fireOnTrack); };
    return AimAt(found.empty() ? nullptr : std::ranges::max_element(found, {}, score)->object);
}

float WeaponTargeter_LeafyPlantoid::ScoreOf(const Entry& candidate, bool fireOnTrack) const
{
    // The ranks are far enough apart to order the groups, as alphas span 0 to 1. Fire at 0.8
    // scores 2000.8, a thirsty object holding 3 water 997, and a leafy plant 0.2 away 499.8.
    // Thirst stays above leafy plants as long as the object holds less than 500 water.
    constexpr float FireRank = 2000;
    constexpr float ThirstyRank = 1000;
    constexpr float LeafyRank = 500;

    const TrackObject& object = *candidate.object;
    if (IsFire(candidate))
        return FireRank + candidate.key;
    // Tested before thirst, so a leafy plant is ranked by distance even when it has room for
    // water.
    if (object.Get<Character_LeafyPlantoid>())
        return fireOnTrack ? 0 : LeafyRank - std::abs(candidate.key - unit->GetTrackAlpha());
    return IsThirsty(object) ? ThirstyRank - static_cast<float>(object.Attr_character().Water()) : 0;
}

const WeaponTargetingInfo& WeaponTargeter_Transform::Target(Weapon&)
{
    // The target stays empty, so the weapon aims at the place, read again on each call in case the
    // object moves.
    targetInfo.valid = targetLocation;
    if (targetLocation)
        targetInfo.location = targetLocation->Position();
    else
        Log::Warning("{} WeaponTargeter_Transform has no transform defined", Object().name);
    return targetInfo;
}

void WeaponTargeter_TouchLocation::OnStart()
{
    WeaponTargeter::OnStart();
    auto& listener = *Get<InputListener>();
    listener.OnFingerDown.Add(*this, [] { return false; }); // without a handler the finger is not followed
    listener.OnFingerDragMove.Add(*this, &WeaponTargeter_TouchLocation::Input_OnFingerDragMove);
}

bool WeaponTargeter_TouchLocation::Input_OnFingerDragMove(int, Vec2 fingerPos, Vec2)
{
    targetInfo.location = {FingerInWorld(fingerPos), Object().Position().z};
    // Nothing in this class clears it again, so after the first drag the weapon keeps its aim when
    // the finger is lifted.
    targetInfo.valid = true;
    return false;
}

const WeaponTargetingInfo& WeaponTargeter_TouchLocation::Target(Weapon& weapon)
{
    const float x = Object().Position().x;
    // The limit is along x alone: for a weapon at 10 with range 20, a drag to 45 is pulled back to
    // 30, and its height is kept. Clamping here rather than in the handler follows a weapon that
    // moves.
    targetInfo.location.x = std::clamp(targetInfo.location.x, x - weapon.range, x + weapon.range);
    return targetInfo;
}

} // namespace zelmo
