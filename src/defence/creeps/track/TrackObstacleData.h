#pragma once

#include "defence/creeps/objects/Team.h"
#include "engine/scene/Component.h"

namespace zelmo {

class TrackObject;

/// Makes a track object something that creeps stop at and attack.
class TrackObstacleData final : public Component {
public:
    static constexpr bool Copyable = true;

    std::vector<Team> TeamsToBlock;
    std::vector<Size> SizesToBlock;

    /// Whether both the team and the size of that object are blocked.
    bool FilterOnTrackObject(const TrackObject& trackObj) const;

private:
    void OnCreate() override;
};

} // namespace zelmo
