#pragma once

#include "defence/launcher/controls/FreeHandController.h"

namespace zelmo {

class Body;
class Projectile;

/// Lets the player pull its object back from its resting place, and launches the projectile the other way on
/// release.
class Controller_Slingshot final : public FreeHandController {
public:
    enum class SlingshotState { Idle, Pull, Release, Reset };

    Ref<Projectile> projectile;
    Ref<DFLayer> layer;        ///< the nearest one above when not set
    float initialSpeed = 2000; ///< the acceleration of a full pull
    float maxPull = 125;

    /// A pull is refused unless it is idle.
    bool GotoState(SlingshotState state);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnFingerDown(int fingerIndex, Vec2 fingerPos) override;
    void OnFingerMove(int fingerIndex, Vec2 fingerPos) override;
    void OnFingerUp(int fingerIndex, Vec2 fingerPos, float timeHeldDown) override;

    void PullTowards(Vec2 fingerPos);
    void Fire();

    SlingshotState slingshotState = SlingshotState::Idle;
    Vec3 initialPosition{0};
    Vec3 desiredPosition{0};
    double desiredRotation = 0;
    Ref<Body> body;
};

} // namespace zelmo
