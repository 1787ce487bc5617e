#pragma once

#include "defence/creeps/objects/TrackObject.h"

namespace zelmo {

/// Base of the small scripts that release creeps on a random timer.
class Manager_GamePlay : public Component {
protected:
    /// The seconds to the next release, drawn evenly from one range or, by a chance, from another.
    struct Pace {
        Vec2 usual;
        float rareChance;
        Vec2 rare;
    };

    virtual void Tick() = 0;

    /// In place of any tick that is due.
    void Schedule(float seconds);
    void Schedule(const Pace& pace);
    /// Puts a creep on a track, as a child of this object. The template may be empty.
    void Release(const Template& creep, const TrackObject::SpawnAttributes& spawnAttributes);
};

/// Releases one of its creeps every 10 to 12 seconds while the level is in play.
class Gameplay_SpawnCreep final : public Manager_GamePlay {
public:
    std::vector<Template> creeps;
    TrackObject::SpawnAttributes spawnAttributes;

private:
    void OnCreate() override;
    void Tick() override;
};

/// Releases a creep every 2 to 4 seconds, whatever the level's state.
class Gameplay_SpawnOnSegmentedTrack final : public Manager_GamePlay {
public:
    Template toSpawn;
    TrackObject::SpawnAttributes spawnAttributes;

private:
    void OnCreate() override { Schedule(1); }
    void Tick() override;
};

/// Keeps the beat of a siege: quick ticks with a lull now and then. The scene decides what a tick releases.
class Gameplay_Siege final : public Manager_GamePlay {
public:
    Event<> OnTick;

private:
    void OnCreate() override { Schedule(1); }
    void Tick() override;
};

} // namespace zelmo
