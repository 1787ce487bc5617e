#pragma once

#include "defence/creeps/objects/Character.h"

namespace zelmo {

/// Puts creeps on a track. The kinds decide when; a `SpawnerController` on the same object starts them.
class Spawner : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Active{"Active"};
        static constexpr StateName Finished{"Finished"};
        static constexpr StateName Idle{"Idle"};
        static constexpr StateName Paused{"Paused"};
    };

    static constexpr int NoLimit = -1;
    static constexpr int RandomLane = -1;

    TrackObject::SpawnAttributes spawnAttributes;
    int spawnLimit = NoLimit;
    std::string parentObjectName = "100_GameplayLayer";
    bool countsOnProgressBar = true; ///< its creeps lengthen the bar of a defence level

    virtual void StartSpawning() { GotoState(States::Active); }
    /// As far as it is known beforehand.
    virtual int GetTotalCreepsToSpawn() const { return 0; }
    bool canSpawn() const { return spawnLimit == NoLimit || numSpawned < spawnLimit; }

    /// Null without a template or past the limit. An alpha of NaN stands for the spawner's own, and a lane
    /// that does not exist for a random one.
    Character* SpawnCreep(const Template& spawnCharacter, float alphaLocation = NAN, int lane = RandomLane);

    void OnCreate() override;

protected:
    /// The back lane is left out of random draws.
    static constexpr int RandomLaneLimit = 4;

    void InitStates() override;
    virtual void ActiveUpdate() {}

private:
    int numSpawned = 0;
};

/// Keeps a number of creeps alive until it has made them all.
class Spawner_Capacity final : public Spawner {
public:
    Template spawnType;
    int numSpawn = 1;      ///< in all
    int maxActive = 1;     ///< alive at once
    float spawnPeriod = 1; ///< seconds

    int GetTotalCreepsToSpawn() const override { return numSpawn; }

private:
    void ActiveUpdate() override;

    float spawnTimer = 0;
    int totalSpawned = 0;
    std::vector<Ref<Character>> spawned;
};

/// Makes a creep at a fixed interval. It needs no start, and no pause stops it.
class Spawner_Timed final : public Spawner {
public:
    Template spawnCharacter;
    float spawnInterval = 10; ///< seconds
    float spawnDelay = 0;     ///< seconds before the first

private:
    void OnStart() override { spawnTimer = spawnDelay; }
    void OnUpdate() override;

    float spawnTimer = 0;
};

/// Sells creeps for points.
class Spawner_Points final : public Spawner {
public:
    struct PointsSpawnData {
        int cost = 0;
        Template character;
    };

    std::vector<PointsSpawnData> spawnList; ///< sorted at the start, the costliest first

    /// Makes the costliest creep that the points afford, if any, and returns the points left.
    int Spawn(int points);

private:
    void OnStart() override;
};

} // namespace zelmo
