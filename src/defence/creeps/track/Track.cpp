/*
 * Holds a place on a track as both a time and an alpha, and puts the object there. SetTrackTime
 * and SetTrackAlpha each derive the other value from the duration and meet in MoveTo, which
 * stores, moves and notifies in that order. InitTrack has to come first, since it finds the object
 * and the track data and sets the duration. A TrackGroup passes its place to its tracks and
 * reports the change once for itself.
 */
#include "defence/creeps/track/Track.h"

#include "defence/creeps/objects/TrackObject.h"
#include "defence/creeps/track/SegmentedTrackData.h"
#include "defence/creeps/track/TrackPoints.h"
#include "engine/platform/Log.h"

namespace zelmo {

namespace {

/// Listeners hear of a real move even when the object starts at alpha 0.
constexpr float InitialNudge = 0.01F;

float AlphaOf(float time, float duration)
{
    // The duration is 0 before InitTrack and for a track that has only track points. Alpha is then
    // 0 instead of the result of a division by zero.
    return duration > 0 ? time / duration : 0;
}

} // namespace

void Track::InitTrack(SceneObject* trackDataObject)
{
    if (!trackDataObject) {
        Log::Warning("{}: Track:InitTrack: trackDataObject is null", Object().name);
        return;
    }
    if (trackGroup)
        trackGroup->AddTrack(*this);

    trackObject = Get<TrackObject>();
    track_points = trackDataObject->Get<TrackPoints>();
    segmentedTrackData = trackDataObject->Get<SegmentedTrackData>();
    if (!track_points && !segmentedTrackData) {
        Log::Error("InitTrack: Track contains no Track Points or Segmented Track Data");
        return;
    }
    duration = segmentedTrackData ? segmentedTrackData->TrackLength() : 0;
    // Both calls need the duration set above. The track ends at alpha 0 whatever it held before,
    // so a caller sets its starting alpha after InitTrack.
    SetTrackAlpha(trackAlpha + InitialNudge);
    SetTrackAlpha(0);
}

void Track::SetTrackTime(float time)
{
    // Clamping applies to alphas only: time 50 on a track of 40 units is stored with alpha 1.25.
    MoveTo(time, AlphaOf(time, duration));
}

void Track::SetTrackAlpha(float alpha)
{
    // Clamped before the time is derived, so that both values stay in range together: 1.2 becomes
    // alpha 1 and the full duration.
    if (alphaClamped)
        alpha = Clamp01(alpha);
    MoveTo(alpha * duration, alpha);
}

Vec3 Track::PerspectiveSlope() const
{
    return segmentedTrackData ? segmentedTrackData->perspectiveSlope : Vec3(0);
}

SegmentedTrackData* Track::Data() const
{
    return segmentedTrackData;
}

void Track::GoTo(float newTime)
{
    if (segmentedTrackData && trackObject)
        segmentedTrackData->GoTo(*trackObject, newTime);
}

void Track::MoveTo(float time, float alpha)
{
    // The new values are stored first, so whatever GoTo or the listeners read from this track is
    // already the new place.
    const float oldTime = std::exchange(trackTime, time);
    const float oldAlpha = std::exchange(trackAlpha, alpha);
    GoTo(time);
    OnPositionModify(time, alpha, oldTime, oldAlpha);
}

void Segmented_Track_Position::InitTrack(SceneObject* trackDataObject)
{
    Track::InitTrack(trackDataObject);
    auto* owner = Get<TrackObject>();
    // The data is empty if the track object has no segmented track, and the owner then stays where
    // it is.
    if (owner && Data() && !Data()->segments.empty())
        owner->SetTrackPosition(Data()->segments.front()->StartPosition());
}

void TrackGroup::AddTrack(Track& track)
{
    // A newcomer takes over the group's current alpha, not its time, because its length may differ
    // from that of the others.
    track.SetTrackAlpha(trackAlpha);
    tracks.emplace_back(track);
}

void TrackGroup::SetTrackTime(float time)
{
    DropLostTracks();
    if (tracks.empty())
        return;
    // The first track stands for the group. With lengths 40 and 20, time 10 gives the group alpha
    // 0.25, although the second track is at 0.5.
    const Track& first = *tracks.front();
    const float oldTime = first.TrackTime();
    const float oldAlpha = first.TrackAlpha();
    trackTime = time;
    trackAlpha = AlphaOf(time, first.Duration());
    for (const auto& track : tracks)
        track->SetTrackTime(time);
    OnPositionModify(trackTime, trackAlpha, oldTime, oldAlpha);
}

void TrackGroup::SetTrackAlpha(float alpha)
{
    DropLostTracks();
    const float oldTime = trackTime;
    // An empty group still records the alpha and reports it, and tracks that join later start from
    // it. SetTrackTime, in contrast, does nothing without tracks.
    const float oldAlpha = std::exchange(trackAlpha, alphaClamped ? Clamp01(alpha) : alpha);
    for (const auto& track : tracks)
        track->SetTrackAlpha(trackAlpha);
    if (!tracks.empty())
        trackTime = tracks.front()->TrackTime();
    OnPositionModify(trackTime, trackAlpha, oldTime, oldAlpha);
}

void TrackGroup::DropLostTracks()
{
    // Has to run before the tracks are used, because the loops and the calls to front()
    // dereference the entries unchecked.
    std::erase_if(tracks, [](const Ref<Track>& track) { return !track; });
}

} // namespace zelmo
