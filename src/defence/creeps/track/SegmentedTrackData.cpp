/*
 * Measures a chain of track segments and converts between places on it: an axis value into an
 * alpha, and a time into a position for an object. Init has to run before the alpha queries,
 * because they divide by the total length.
 */
#include "defence/creeps/track/SegmentedTrackData.h"

#include "engine/platform/Log.h"

namespace zelmo {

void SegmentChain::Init()
{
    trackLength = 0;
    for (const auto& segment : segments) {
        if (segment->Validate()) {
            segment->Init();
            trackLength += segment->ArcLength();
        } else {
            Log::Error("Error: Track Segment wasn't properly defined in the editor: {}",
                       segment->Object().name);
        }
    }
}

float SegmentedTrackData::GetAxisIntersections(int axis, float value) const
{
    float alpha = 0;
    for (const auto& segment : segments) {
        // With segments of 30 and 10 units, a crossing halfway along the second gives 0.75 + 0.5 *
        // 0.25 = 0.875.
        const float share = segment->ArcLength() / TrackLength();
        const float fraction = segment->GetAxisIntersection(axis, value);
        if (!std::isnan(fraction))
            return alpha + fraction * share;
        alpha += share;
    }
    return NAN;
}

float SegmentedTrackData::AlphaAtX(float x, float otherwise) const
{
    const float alpha = GetAxisIntersections(AxisX, x);
    return std::isnan(alpha) ? otherwise : alpha;
}

void SegmentedTrackData::GoTo(TrackObject& trackObject, float time) const
{
    // Summed as in `Init`, so that the whole length is exactly the end of the last segment.
    float segmentStart = 0;
    for (const auto& segment : segments) {
        const float segmentEnd = segmentStart + segment->ArcLength();
        // With the same lengths, time 35 lands 5 units into the second segment. A time exactly on
        // a joint belongs to the earlier segment.
        if (time <= segmentEnd) {
            segment->GoTo(trackObject, time - segmentStart);
            return;
        }
        segmentStart = segmentEnd;
    }
}

} // namespace zelmo
