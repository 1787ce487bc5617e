#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Random.h"

namespace zelmo {

/// Jitters an object about its place, less and less.
class Shaker final : public Component {
public:
    Ref<SceneObject> target; ///< its own object when not set

    /// The magnitudes are the full widths of the first jitter.
    void Shake(float seconds, float magnitudeX, float magnitudeY);

private:
    static constexpr float StepsPerSecond = 60;

    void OnUpdate() override;
    SceneObject& Target() const { return target ? *target : Object(); }

    float shakeFrames = 0;
    float maxShakeFrames = 0;
    float timeCounter = 0;
    Vec3 originalPosition{0};
    Vec2 shakeAmount{0};
    RandomStream chance{1};
};

} // namespace zelmo
