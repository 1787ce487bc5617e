/*
 * Keeps a physics body kinematic until a launch is accepted, then hands it to the physics and
 * pushes it. Creation enters "reset", whose first update moves on to "stationary", the one state
 * that LaunchProjectile accepts. In flight, each update can turn the object towards its velocity.
 */
#include "defence/launcher/balloon/Projectile.h"

#include "engine/physics/Body.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace zelmo {

void Projectile::InitStates()
{
    AddState({.name = States::Reset, .OnStateBegin = &Projectile::Hold, .OnStateUpdate = [this] {
                  GotoState(States::Stationary);
              }});
    AddState({.name = States::Stationary, .OnStateBegin = &Projectile::Hold});
    AddState({.name = States::Flight,
              .OnStateBegin = &Projectile::Release,
              .OnStateUpdate = &Projectile::FaceVelocity});
}

void Projectile::OnCreate()
{
    StateMachineObject::OnCreate();
    body = Get<Body>();
    GotoState(States::Reset);
}

bool Projectile::LaunchProjectile(Vec3 trajectory, float acceleration, float angularAcceleration)
{
    if (!IsInState(States::Stationary)) {
        Log::Warning("Projectile:LaunchProjectile: Failure to launch.  Invalid state: {}",
                     GetCurrentStateName());
        return false;
    }
    if (!GotoState(States::Flight)) {
        Log::Warning("Projectile:LaunchProjectile: Failed to launch.");
        return false;
    }
    // The body must have left Hold's kinematic mode by now, since forces do not move a kinematic
    // body. Multiplying by mass makes the push independent of weight.
    body->AddForce(trajectory * acceleration * body->mass);
    body->AddTorque(angularAcceleration * body->mass);
    return true;
}

void Projectile::Hold()
{
    body->kinematic = true;
}

void Projectile::Release()
{
    body->kinematic = false;
}

void Projectile::FaceVelocity()
{
    const Vec2 heading = Vec2(body->Velocity()) * (flipOrientation ? -1.0F : 1.0F);
    if (orientationMode != OrientationMode::Missile || heading == Vec2(0))
        return;

    constexpr float UpAxis = 90;
    // At angle 0 the up axis points to 90 degrees, so a heading of 45 gives a turn of -45.
    float turn = AngleBetween(Object().Angle() + UpAxis, AngleOf(heading));
    if (orientationInterpolationSpeed >= 0) {
        // At 12.5 radians a second, a 0.02 second frame allows about 14.3 degrees.
        const float most = glm::degrees(orientationInterpolationSpeed) * Time::Delta();
        turn = std::clamp(turn, -most, most);
    }
    Object().SetAngle(Object().Angle() + turn);
}

} // namespace zelmo
