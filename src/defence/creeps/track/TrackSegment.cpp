/*
 * Places objects along a straight segment and finds where it crosses an axis value. The ends are
 * read anew on each call but the length only in Init, so Init has to run again after an end moves.
 */
#include "defence/creeps/track/TrackSegment.h"

#include "defence/creeps/objects/TrackObject.h"

namespace zelmo {

Vec3 TrackSegment::StartPosition() const
{
    return startPoint ? startPoint->Position() : Object().Position() + startPointVector;
}

Vec3 TrackSegment::EndPosition() const
{
    return endPoint ? endPoint->Position() : Object().Position() + endPointVector;
}

void LinearTrackSegment::Init()
{
    arcLength = glm::distance(StartPosition(), EndPosition());
}

bool LinearTrackSegment::Validate() const
{
    return (startPoint && endPoint) || startPointVector != endPointVector;
}

float LinearTrackSegment::GetAxisIntersection(int axis, float value) const
{
    const int coordinate = axis == AxisX ? 0 : 1;
    const float start = StartPosition()[coordinate];
    const float extent = EndPosition()[coordinate] - start;
    // From 2 to 6 the value 3 gives 0.25. A zero extent gives NaN, which fails both comparisons
    // below and so stays NaN.
    const float fraction = extent != 0 ? (value - start) / extent : NAN;
    return fraction >= 0 && fraction <= 1 ? fraction : NAN;
}

void LinearTrackSegment::GoTo(TrackObject& trackObject, float time) const
{
    // A length of 0, as before Init, puts the object at the start instead of dividing by zero.
    const float fraction = arcLength > 0 ? time / arcLength : 0;
    trackObject.SetTrackPosition(Lerp(StartPosition(), EndPosition(), fraction));
}

} // namespace zelmo
