#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

class Character;
class Spawner;

/// Runs the spawners of its object as one group, and marks the group on the level's progress bar. Groups
/// nest: a top-level one starts by itself, and each starts those on its child objects and then removes
/// itself. The kinds decide when; this class alone never does.
class SpawnerController : public Component {
public:
    bool trackAllSpawns = false; ///< follows every new fire creature, not only those of its own spawners
    std::string progressBarEventName = "spawn";

    void StartSpawners();
    /// Also removes this controller. Only the first call counts.
    void StartChildSpawners();
    /// One of its own spawners has made this creep.
    void NotifySpawn(Character& character);
    virtual void trackCharacter(Character& character);
    /// For this group and all those below it.
    void addProgressBarEvents();

protected:
    void OnCreate() override;
    void OnStart() override;

    /// Where on the bar the group ends, and where its named marker stands.
    virtual float getProgressBarEventValue(float maxValue) const;
    virtual float getProgressBarIndicatorValue(float oldMax, float /*newMax*/) const { return oldMax; }
    virtual void handleSpawnersFinished() {}
    virtual void HandleTrackedDeath() {}

    /// The tracked creeps that are not dead yet.
    int CountAlive() const;

private:
    std::vector<SpawnerController*> ChildControllers() const;
    void handleCreateCharacter(Character& character);
    void handleSpawnerStateBegan();

    std::vector<Ref<Spawner>> spawners;
    std::vector<Ref<Character>> spawns;
};

/// Hands over as soon as its spawners have finished.
class SpawnerController_SpawnersFinished final : public SpawnerController {
    void handleSpawnersFinished() override { StartChildSpawners(); }
};

/// Hands over when its spawners have finished and few of their creeps are left.
class SpawnerController_NumAlive final : public SpawnerController {
public:
    int numAlive = 0;

private:
    float getProgressBarIndicatorValue(float oldMax, float newMax) const override;
    void handleSpawnersFinished() override { Start(HandOverWhenFewAreLeft()); }

    Routine HandOverWhenFewAreLeft();
};

/// Hands over when enough creeps have died and a delay has passed, whatever its spawners are doing.
class SpawnerController_NumDead final : public SpawnerController {
public:
    int numDead = 0;
    float delayTime = 0; ///< seconds from the start of the scene

    void checkReady();

private:
    void OnStart() override;
    void HandleTrackedDeath() override;

    Routine WaitOutDelay();

    int deadCounter = 0;
    bool timeReady = false;
};

} // namespace zelmo
