/*
 * Each update puts the object at its parent's track position plus the offset, unless that position
 * is exactly zero.
 */
#include "defence/launcher/water/WaterSweeper.h"

#include "defence/creeps/objects/TrackObject.h"

namespace zelmo {

void WaterSweeper::OnStart()
{
    trackObject = Object().Parent()->Get<TrackObject>();
}

void WaterSweeper::OnUpdate()
{
    if (trackObject && trackObject->TrackPosition() != Vec3(0))
        Object().SetPosition(trackObject->TrackPosition() + offset);
}

} // namespace zelmo
