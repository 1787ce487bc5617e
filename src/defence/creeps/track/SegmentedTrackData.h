#pragma once

#include "defence/creeps/track/TrackSegment.h"

namespace zelmo {

/// Segments in track order, and their length.
class SegmentChain : public Component {
public:
    std::vector<Ref<TrackSegment>> segments;

    /// Measures the segments. An invalid one is logged and stays in the list with no length.
    void Init();
    float TrackLength() const { return trackLength; }

private:
    float trackLength = 0;
};

/// The path that units stand on and walk along. A place on it is a time (world units from its start) or an
/// alpha (the same as a fraction of its length).
class SegmentedTrackData final : public SegmentChain {
public:
    Vec3 perspectiveSlope{0.8F, 0.8F, 0}; ///< how far each lane is drawn from the one before

    /// The alpha at which the track first reaches `value` on the axis, or NaN.
    float GetAxisIntersections(int axis, float value) const;
    /// The same for the x axis, with an answer of the caller's for "never".
    float AlphaAtX(float x, float otherwise) const;
    /// A time below 0 lies behind the start; one beyond the end leaves the object where it is.
    void GoTo(TrackObject& trackObject, float time) const;

private:
    void OnCreate() override { Init(); }
};

/// A chain that starts empty and is filled and measured by its owner while the level runs.
class SegmentedTrack final : public SegmentChain {
    void OnCreate() override { segments.clear(); }
};

/// Marks the object of a segmented track at which creeps enter.
class SegmentTrackSpawner final : public Component {};

} // namespace zelmo
