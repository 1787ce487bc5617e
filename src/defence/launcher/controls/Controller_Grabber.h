#pragma once

#include "core/state/StateName.h"
#include "defence/launcher/controls/FreeHandController.h"

namespace zelmo {

class Balloon;
class Body;
class Controller_CameraTarget;

/// Lets the player take hold of the balloon on its object, by the collider there, and throws it towards the
/// finger on release. A balloon with the stages "attached", "fill" and "free" is filled before it comes
/// loose.
class Controller_Grabber final : public FreeHandController {
public:
    enum class GrabberState { Idle, Fill, Free, Tether };
    /// The stages that a grabbed balloon must have, which it passes through in this order.
    struct Stages {
        static constexpr StateName Attached{"attached"};
        static constexpr StateName Fill{"fill"};
        static constexpr StateName Free{"free"};
    };

    Ref<DFLayer> layer; ///< the nearest one above when not set
    Ref<Controller_CameraTarget> targetCamera;
    float tetherStrength = 10;  ///< speed per unit of distance, of a balloon that is not kinematic
    float launchStrength = 100; ///< acceleration per unit of distance
    float maxSpeed = 300;

    bool IsInState(GrabberState state) const { return grabberState == state; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFingerDown(int fingerIndex, Vec2 fingerPos) override;
    void OnFingerStationary(int fingerIndex, Vec2 fingerPos, float elapsedTime) override;
    void OnFingerMove(int fingerIndex, Vec2 fingerPos) override;
    void OnFingerUp(int fingerIndex, Vec2 fingerPos, float timeHeldDown) override;

    bool IsUnderFinger(Vec2 fingerPos) const;
    void Follow(int fingerIndex, Vec2 fingerPos);
    void ReturnToRest();

    GrabberState grabberState = GrabberState::Idle;
    int fingerIndex_Tether = 0;
    Vec2 initialTouchPos{0};   ///< pixels
    Vec3 initialTouchDelta{0}; ///< from the finger to the balloon
    Vec3 initialPosition{0};
    Vec3 desiredPosition{0};
    Ref<Balloon> balloon;
    Ref<Body> body;
};

} // namespace zelmo
