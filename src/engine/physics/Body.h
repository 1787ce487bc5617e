#pragma once

#include "engine/scene/Component.h"

namespace zelmo {
namespace physics {
class Motion;
}

/// Lets physics move its object, with the colliders of that object and of its descendants. It turns about z
/// only. All settings may change at any time.
///
/// During a physics step, in its contact hooks and in the routines that wait for it, the object is at the
/// solved place. For the rest of the frame it is shown between the last two, so that it moves smoothly.
/// Writing the object's place moves the body there and keeps its velocity.
class Body final : public Component {
public:
    bool kinematic = false; ///< moved by its transform alone; it has no velocity and takes no force
    float mass = 1;
    bool useGravity = true;
    float drag = 0;            ///< share of the velocity lost per second
    float angularDrag = 0.05F; ///< share of the spin lost per second
    float maxSpin = 400;       ///< degrees a second
    bool lockZ = true;
    bool lockRotation = false;
    Vec3 centreOfMass{0}; ///< from the object's origin along its axes, in world units

    Vec3 Velocity() const { return kinematic ? Vec3(0) : velocity; }
    void SetVelocity(Vec3 unitsPerSecond);
    /// Degrees a second, anticlockwise.
    float AngularVelocity() const { return kinematic ? 0 : spin; }
    void SetAngularVelocity(float degreesPerSecond);

    /// Acts during the next step only: the velocity changes by force / mass * 0.02.
    void AddForce(Vec3 added);
    /// About z, during the next step only.
    void AddTorque(float added);

    /// Stops it, and it hangs where it is until it is given a velocity or switched off and on. Forces from
    /// before wait for that; those added meanwhile are lost.
    void Sleep();
    bool IsAsleep() const { return asleep; }

    /// The solved place of the object, at any point of the frame.
    Vec3 Position() const;
    Vec3 WorldCentreOfMass() const;

private:
    friend class physics::Motion;

    void OnEnable() override;
    void OnDisable() override;
    /// Forgets its speed, its pending forces and its sleep.
    void Halt();

    physics::Motion* motion = nullptr; ///< while it is switched on
    Vec3 velocity{0};
    float spin = 0;
    Vec3 force{0};
    float torque = 0;
    bool asleep = false;
};

} // namespace zelmo
