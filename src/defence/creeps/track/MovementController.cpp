/*
 * Moves track objects by changing the time of their track each frame. Initialize gives the mover
 * its object and enables it; after that the move command and the two blocking flags decide whether
 * Advance does anything. One controller advances unless paused, while the other first refreshes
 * the flags through the spatial query manager.
 */
#include "defence/creeps/track/MovementController.h"

#include "defence/creeps/objects/TrackObject.h"
#include "defence/creeps/track/Track.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace zelmo {

void TrackMover::Initialize(TrackObject& toDrive)
{
    trackObject = toDrive;
    spatialQueryManager = SpatialQueryManager::Find();
    if (!spatialQueryManager)
        Log::Error("No SpatialQueryManager object found");
    bEnabled = true;
}

void TrackMover::Advance()
{
    const bool blocked = friendly_blocked_forward || enemy_blocked_forward;
    if (!bEnabled || desiredMove != MoveCommand::Forward || blocked || !trackObject)
        return;
    // Descending objects run back towards time 0: at speed 2, a frame of 0.5 seconds lowers the
    // time by 1.
    const auto direction = static_cast<float>(GetTrackDirection(trackObject->GetAscending()));
    if (Track* track = trackObject->trackAttributes.track)
        track->SetTrackTime(track->TrackTime() +
                            direction * trackObject->trackAttributes.speed * Time::Delta());
}

void MovementController::OnUpdate()
{
    TrackMover::OnUpdate();
    if (!paused)
        Advance();
}

void PhysicsController_Track::TrackAttributes::InitTrack()
{
    track->InitTrack(spawnAttributes.trackDataObject);
    // Must follow InitTrack, which sets the duration that turns alpha into time and itself ends at
    // alpha 0.
    track->SetTrackAlpha(spawnAttributes.initialAlphaValue);
}

void PhysicsController_Track::SetTrackPosition(Vec3 position)
{
    trackPosition = position;
    Object().SetPosition(position);
}

float PhysicsController_Track::GetTrackAlpha() const
{
    return trackAttributes.track ? trackAttributes.track->TrackAlpha() : 0;
}

void PhysicsController_Track::CheckForBlocking()
{
    if (!trackObject || !spatialQueryManager)
        return;
    const auto overlapping = [this](Filter::PassFunction passes) {
        return spatialQueryManager->FindOverlapping(*trackObject, Filter(*trackObject, passes)).objects;
    };
    // Only the one behind has to wait. Of two ascending mates at 0.4 and 0.5, the first sees a
    // lead of 0.1 and stops, while the second sees -0.1 and walks on. Equal alphas block neither.
    const auto isAhead = [this](const SpatialQueryResult::Entry& other) {
        const float lead = other.object->GetTrackAlpha() - trackObject->GetTrackAlpha();
        return trackObject->GetAscending() ? lead > 0 : lead < 0;
    };
    // Opponents block on any overlap, whether they are ahead or behind.
    enemy_blocked_forward = !overlapping(TrackObject::DifferentTeamCompare).empty();
    friendly_blocked_forward =
        std::ranges::any_of(overlapping(TrackObject::SameSizeSameTeamCompare), isAhead);
}

void PhysicsController_Track::OnUpdate()
{
    // Checked before Advance, so that the step obeys this frame's overlaps and not those of the
    // last.
    if (bEnabled && doEnforceCollision)
        CheckForBlocking();
    Advance();
    TrackMover::OnUpdate();
}

} // namespace zelmo
