#pragma once

#include "core/state/StateMachineObject.h"

namespace zelmo {

class Body;

/// A body that is held still until it is launched. Its states are "reset", "stationary" and "flight".
class Projectile final : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Stationary{"stationary"};
        static constexpr StateName Reset{"reset"};
        static constexpr StateName Flight{"flight"};
    };

    enum class OrientationMode {
        None,
        Missile, ///< its up axis follows its velocity
    };

    OrientationMode orientationMode = OrientationMode::None;
    bool flipOrientation = false;
    float orientationInterpolationSpeed = 12.5F; ///< radians a second; a negative value turns at once

    /// The acceleration acts for one physics step. Refused unless it is "stationary".
    bool LaunchProjectile(Vec3 trajectory, float acceleration, float angularAcceleration);
    bool IsInFlight() const { return IsInState(States::Flight); }

private:
    void InitStates() override;
    void OnCreate() override;

    void Hold();
    void Release();
    void FaceVelocity();

    Ref<Body> body;
};

} // namespace zelmo
