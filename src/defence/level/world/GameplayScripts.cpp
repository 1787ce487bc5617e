/*
 * Runs the repeating actions of play on a timer. A Tick does its work and then calls Schedule,
 * which draws a random wait from a Pace and books the next Tick, so the chain goes on until a Tick
 * books nothing or the calls are cancelled.
 */
#include "defence/level/world/GameplayScripts.h"

#include "defence/creeps/track/MovementController.h"
#include "engine/platform/Log.h"
#include "engine/scene/Random.h"

namespace zelmo {

void Manager_GamePlay::Schedule(float seconds)
{
    // Keeps at most one Tick pending; without this, a second Schedule would start another chain
    // beside the first.
    CancelCalls();
    After(seconds, [this] { Tick(); });
}

void Manager_GamePlay::Schedule(const Pace& pace)
{
    const Vec2 range = Random::Value() < pace.rareChance ? pace.rare : pace.usual;
    Schedule(Random::Range(range.x, range.y));
}

void Manager_GamePlay::Release(const Template& creep, const TrackObject::SpawnAttributes& spawnAttributes)
{
    if (!creep)
        return;
    SceneObject& object = Object().AddChild(creep);
    if (!object.Get<MovementController>())
        Log::Error("Character: {} does not have a movement controller attached.", object.name);
    if (auto* trackObject = object.Get<TrackObject>())
        trackObject->Init(spawnAttributes);
    else
        Log::Error("Gameplay_SpawnCreep:SpawnCreep: Failed to instantiate: {}", creep.Name());
}

void Gameplay_SpawnCreep::OnCreate()
{
    constexpr float FirstDelay = 0.5F;
    LevelController* level = LevelController::Find();
    if (!level)
        return Log::Error("No Level Controller found!");
    level->Register_OnStateBegan(*this, [this, level] {
        // The start of any state other than Gameplay stops the chain; a return to it begins afresh
        // after half a second.
        level->IsInState(LevelController::States::Gameplay) ? Schedule(FirstDelay) : CancelCalls();
    });
}

void Gameplay_SpawnCreep::Tick()
{
    // With nothing to pick from, the chain ends here until Gameplay begins again.
    if (creeps.empty())
        return;
    Release(Random::Pick(creeps), spawnAttributes);
    Schedule(Pace{.usual = {10, 11}, .rareChance = 0.1F, .rare = {10, 12}});
}

void Gameplay_SpawnOnSegmentedTrack::Tick()
{
    Release(toSpawn, spawnAttributes);
    Schedule(Pace{.usual = {3, 4}, .rareChance = 0.1F, .rare = {2, 4}});
}

void Gameplay_Siege::Tick()
{
    OnTick();
    // About three waits in ten are long, 3 to 5 seconds, which breaks the quick ticks into bursts.
    Schedule(Pace{.usual = {0.5F, 1}, .rareChance = 0.3F, .rare = {3, 5}});
}

} // namespace zelmo
