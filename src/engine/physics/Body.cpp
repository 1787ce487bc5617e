/*
 * Holds a body's velocity, spin and pending forces, and has an entry in the physics world while it
 * is enabled. Solved poses are read through that entry.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Physics.h"
#include "engine/physics/backend/World.h"

namespace zelmo {

void Body::SetVelocity(Vec3 unitsPerSecond)
{
    velocity = unitsPerSecond;
    asleep = false;
}

void Body::SetAngularVelocity(float degreesPerSecond)
{
    spin = degreesPerSecond;
    asleep = false;
}

void Body::AddForce(Vec3 added)
{
    if (!asleep)
        force += added;
}

void Body::AddTorque(float added)
{
    if (!asleep)
        torque += added;
}

void Body::Sleep()
{
    velocity = Vec3(0);
    spin = 0;
    asleep = true;
}

Vec3 Body::Position() const
{
    return motion ? motion->SolvedPose().position : Object().Position();
}

Vec3 Body::WorldCentreOfMass() const
{
    const float angle = motion ? motion->SolvedPose().angle : Object().Angle();
    // Only x and y turn with the object, since bodies rotate about z; the depth is added unturned.
    return Position() + Vec3(Rotated(centreOfMass, angle), centreOfMass.z);
}

void Body::Halt()
{
    velocity = force = Vec3(0);
    spin = torque = 0;
    asleep = false;
}

void Body::OnEnable()
{
    motion = &Physics::Current().World().Add(*this);
}

void Body::OnDisable()
{
    // The pointer is already null when Remove runs, so from then on Position() reads the
    // transform.
    Physics::Current().World().Remove(*std::exchange(motion, nullptr));
    Halt();
}

} // namespace zelmo
