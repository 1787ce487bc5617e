/*
 * Links itself to the track object beside it on creation, and checks another object's team and
 * size against its two lists; an empty list blocks nothing.
 */
#include "defence/creeps/track/TrackObstacleData.h"

#include "defence/creeps/objects/TrackObject.h"

namespace zelmo {

bool TrackObstacleData::FilterOnTrackObject(const TrackObject& trackObj) const
{
    const auto& attributes = trackObj.Attr_character();
    return std::ranges::count(TeamsToBlock, attributes.team) > 0 &&
           std::ranges::count(SizesToBlock, attributes.size) > 0;
}

void TrackObstacleData::OnCreate()
{
    if (auto* owner = Get<TrackObject>())
        owner->obstacleData = this;
}

} // namespace zelmo
