#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

class TrackObject;

/// Keeps its object beside its parent's place on the track line, where the puddles lie, whatever the lane.
class WaterSweeper final : public Component {
public:
    Vec3 offset{2.75F, 2.75F, 0};

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<TrackObject> trackObject;
};

} // namespace zelmo
