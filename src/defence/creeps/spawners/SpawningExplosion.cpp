/*
 * Makes an explosion also release creeps onto the track of the spawner on its object. OnCreate
 * looks for that spawner only when a template is set, and without one Trigger is a plain
 * explosion.
 */
#include "defence/creeps/spawners/SpawningExplosion.h"

#include "defence/creeps/spawners/Spawner.h"
#include "defence/creeps/track/SegmentedTrackData.h"
#include "engine/platform/Log.h"
#include "engine/scene/Random.h"

namespace zelmo {

namespace {

constexpr std::array LaneRotation{2, 3, 1, 4, 0};
constexpr float ShiftPerLane = -0.4F;

PerRun<std::size_t> creepsReleased;

} // namespace

void SpawningExplosion::Trigger()
{
    Explosion::Trigger();
    if (!spawner)
        return;
    const SceneObject* trackObject = spawner->spawnAttributes.TrackDataObject();
    const auto* track = trackObject ? trackObject->Get<SegmentedTrackData>() : nullptr;
    for (int count = 0; track && count < numberToSpawn; ++count) {
        // The counter carries on across explosions: one that releases three creeps takes lanes 2,
        // 3 and 1, and the next begins with 4 and 0.
        const int lane = LaneRotation[(*creepsReleased)++ % LaneRotation.size()];
        // Lane 3 shifts x by -1.2, so with a maxSpawnOffset of 0.5 the creep enters between 1.7
        // and 0.7 units left of the explosion.
        const float offset =
            Random::Range(-maxSpawnOffset, maxSpawnOffset) + static_cast<float>(lane) * ShiftPerLane;
        spawner->SpawnCreep(templateToSpawn,
                            track->GetAxisIntersections(AxisX, Object().Position().x + offset), lane);
    }
}

void SpawningExplosion::OnCreate()
{
    Explosion::OnCreate();
    if (!templateToSpawn)
        return;
    spawner = Get<Spawner>();
    if (!spawner)
        Log::Error("{} has a template to spawn, but no spawner is attached to the explosion.", Object().name);
}

} // namespace zelmo
