/*
 * Creates creeps from templates and sets them on a track, with three policies for when to do so.
 * SpawnCreep does the shared work: it instantiates, parents, picks lane and alpha, initialises the
 * character and tells the controller. The capacity kind works only in its Active state, the timed
 * kind on every update, and the points kind when Spawn is called.
 */
#include "defence/creeps/spawners/Spawner.h"

#include "defence/Dimensions.h"
#include "defence/creeps/spawners/SpawnerController.h"
#include "defence/creeps/track/MovementController.h"
#include "engine/platform/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace zelmo {

Character* Spawner::SpawnCreep(const Template& spawnCharacter, float alphaLocation, int lane)
{
    if (!spawnCharacter || !canSpawn())
        return nullptr;

    SceneObject& object = spawnCharacter.Instantiate();
    auto* character = object.Get<Character>();
    if (!character) {
        Log::Error("SpawnerPoints:SpawnCreep: Failed to instantiate: {}", spawnCharacter.Name());
        object.Destroy();
        return nullptr;
    }
    SceneObject* parent = Scene::Find(parentObjectName);
    // Without an object of the parent's name in the scene, the creep becomes a child of the
    // spawner itself.
    object.SetPosition(Object().Position()).SetParent(parent ? parent : &Object());
    if (!object.Get<MovementController>())
        Log::Error("Character: {} does not have a movement controller attached.", object.name);

    TrackObject::SpawnAttributes place = spawnAttributes;
    place.lane = lane >= 0 && lane < dimensions::LaneCount ? lane : Random::Integer(0, RandomLaneLimit);
    if (!std::isnan(alphaLocation))
        place.initialAlphaValue = alphaLocation;
    character->Init(place);
    // Counted only once a character really exists, so a failed attempt does not use up the limit.
    ++numSpawned;

    if (auto* controller = Get<SpawnerController>())
        controller->NotifySpawn(*character);
    return character;
}

void Spawner::OnCreate()
{
    StateMachineObject::OnCreate();
    if (spawnAttributes.TrackDataObject())
        return;
    // A spawner without a track borrows the one of the TrackObject it sits on.
    if (auto* host = Get<TrackObject>()) {
        // The creeps find their track by its path.
        spawnAttributes.trackDataObject = host->GetTrackDataObject();
        spawnAttributes.trackDataObjectPath = host->trackAttributes.spawnAttributes.trackDataObjectPath;
    } else {
        Log::Error("{} has no TrackDataObject set in it's spawner and also has no TrackObject component to "
                   "fallback on",
                   Object().name);
    }
}

void Spawner::InitStates()
{
    AddState({.name = States::Active, .OnStateUpdate = &Spawner::ActiveUpdate});
    for (const StateName name : {States::Finished, States::Idle, States::Paused})
        AddState({.name = name});
}

void Spawner_Capacity::ActiveUpdate()
{
    spawnTimer -= Time::Delta();
    std::erase_if(spawned,
                  [](const Ref<Character>& creep) { return !creep || creep->Attr_character().Health() < 0; });

    // Checked before spawning, so Finished comes on an update after the last creep was made and
    // does not wait for the creeps to die.
    if (totalSpawned >= numSpawn) {
        GotoState(States::Finished);
    } else if (spawnTimer <= 0 && std::ssize(spawned) < maxActive) {
        spawned.emplace_back(SpawnCreep(spawnType));
        spawnTimer = spawnPeriod;
        ++totalSpawned;
    }
}

void Spawner_Timed::OnUpdate()
{
    Spawner::OnUpdate();
    spawnTimer -= Time::Delta();
    if (spawnTimer <= 0 && SpawnCreep(spawnCharacter))
        spawnTimer += spawnInterval;
}

int Spawner_Points::Spawn(int points)
{
    // The first match is the costliest one only because OnStart has sorted the list. With costs 5,
    // 3 and 1, 4 points buy the 3 and 1 point is returned.
    for (const PointsSpawnData& offer : spawnList) {
        if (offer.cost <= points) {
            SpawnCreep(offer.character);
            return points - offer.cost;
        }
    }
    return points;
}

void Spawner_Points::OnStart()
{
    // Being stable, the sort leaves offers of equal cost in their listed order, and the first of
    // them is the one that gets bought.
    std::ranges::stable_sort(spawnList, std::greater(), &PointsSpawnData::cost);
}

} // namespace zelmo
