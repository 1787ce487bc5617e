#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

class SegmentedTrackData;
class TrackGroup;
class TrackObject;
class TrackPoints;

/// The new time and alpha, then the old time and alpha.
using PositionModifyEvent = Event<float, float, float, float>;

/// Where on its track the `TrackObject` of the same object is. Setting the time or the alpha moves it there.
class Track : public Component {
public:
    Ref<TrackGroup> trackGroup; ///< joined by `InitTrack`
    bool alphaClamped = true;
    PositionModifyEvent OnPositionModify;

    /// Takes the path from that object and goes to its start.
    virtual void InitTrack(SceneObject* trackDataObject);

    float TrackTime() const { return trackTime; }
    /// Never clamped.
    void SetTrackTime(float time);
    float TrackAlpha() const { return trackAlpha; }
    void SetTrackAlpha(float alpha);
    /// The length of the track in world units.
    float Duration() const { return duration; }
    Vec3 PerspectiveSlope() const;
    /// Null until `InitTrack` has succeeded.
    SegmentedTrackData* Data() const;

    /// Places the object without changing the time or the alpha.
    void GoTo(float newTime);

private:
    void MoveTo(float time, float alpha);

    Ref<TrackPoints> track_points;
    Ref<SegmentedTrackData> segmentedTrackData;
    Ref<TrackObject> trackObject;
    float trackTime = 0;
    float trackAlpha = 0;
    float duration = 0;
};

class Track_Position final : public Track {};

/// The track that every track object needs.
class Segmented_Track_Position final : public Track {
public:
    void InitTrack(SceneObject* trackDataObject) override;
};

/// Drives several tracks together.
class TrackGroup final : public Component {
public:
    bool alphaClamped = true;
    PositionModifyEvent OnPositionModify;

    /// Also moves the track to the group's alpha.
    void AddTrack(Track& track);

    float TrackTime() const { return trackTime; }
    /// The group's alpha is measured on its first track. Without tracks nothing happens.
    void SetTrackTime(float time);
    float TrackAlpha() const { return trackAlpha; }
    void SetTrackAlpha(float alpha);

private:
    void DropLostTracks();

    std::vector<Ref<Track>> tracks;
    float trackTime = 0;
    float trackAlpha = 0;
};

} // namespace zelmo
