/*
 * Moves a body through one step and places its object between steps. `Prepare` settles the
 * starting pose, applies forces and drag itself and loads the result into Bullet; once the world
 * has stepped, `Conclude` reads velocity and position back, shortens moves that would skip an
 * obstacle, and writes the object. `Show` blends the last two poses. `Place` notes what it wrote,
 * so that `SolvedPose` can later tell other writes from its own.
 */
#include "engine/physics/backend/Motion.h"

#include "engine/physics/backend/BulletMath.h"
#include "engine/scene/Time.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace zelmo::physics {
namespace {

constexpr float Step = Time::PhysicsDelta;
constexpr float LeastMass = 1e-4F;
constexpr float LeastInertiaPerMass = 1e-4F;
/// A fast collider is stopped when a sphere this much smaller touches an obstacle, so that the next step is
/// sure to find the contact.
constexpr float CoreShare = 0.9F;

Vec2 AxisAt(float degrees)
{
    return degrees == 0 ? Vec2(1, 0) : Rotated({1, 0}, degrees);
}

float InertiaPerMass(const Shape& shape, Vec3 about)
{
    const Vec2 half(shape.halfSize);
    const Vec2 arm(shape.centre - about);
    // A box with half sizes 1 and 0.5 has 1.25 / 3, about 0.42; an arm of 2 to the body's centre
    // of mass adds 4.
    const float own = shape.kind == Shape::Kind::Sphere ? half.x * half.x * 2 / 5 : glm::dot(half, half) / 3;
    return own + glm::dot(arm, arm);
}

} // namespace

/// A place that was written to the object replaces the solved one. A parent that moved takes it along.
Pose Motion::SolvedPose() const
{
    if (!simulated || body.kinematic)
        return {object.Position(), object.Angle()};
    // Local values are compared, so a parent's move does not count as a write.
    const bool placed = object.LocalPosition() != shownLocal.position;
    const bool turned = object.LocalAngle() != shownLocal.angle;
    return {placed ? object.Position() : solved.position + (object.Position() - shownPosition),
            turned ? object.Angle() : solved.angle};
}

void Motion::AdoptWrites()
{
    const Pose pose = SolvedPose();
    // After a write both positions coincide, so the object is not blended across the jump; a
    // parent's move shifts both equally.
    if (object.LocalPosition() != shownLocal.position)
        previous.position = pose.position;
    else
        previous.position += pose.position - solved.position;
    if (pose.angle != solved.angle)
        previous.angle = pose.angle;
    solved = pose;
}

void Motion::Show(float fraction)
{
    simulated = simulated && !body.kinematic;
    if (!simulated)
        return;
    AdoptWrites();
    if (body.asleep)
        previous = solved;

    const float behind = 1 - fraction;
    Place({Lerp(solved.position, previous.position, behind), Lerp(solved.angle, previous.angle, behind)});
}

void Motion::Place(Pose pose)
{
    object.SetPosition(pose.position).SetAngle(pose.angle);
    // Read back instead of copied from `pose`, so that rounding in the conversion does not pass
    // for a write.
    shownLocal = {object.LocalPosition(), object.LocalAngle()};
    shownPosition = object.Position();
}

void Motion::Prepare(btDiscreteDynamicsWorld& world, Vec3 gravity)
{
    if (body.kinematic || solids.empty())
        solid.reset();
    else if (!solid)
        solid = std::make_unique<Solid>(world, Solid::Kind::Dynamic);
    if (body.kinematic) {
        body.Halt();
        return;
    }

    previous = solved = SolvedPose();
    const Vec2 axis = AxisAt(solved.angle);
    // Needed before `Accelerate`, whose inertia is measured about this point.
    centre = solved.position + Turned(body.centreOfMass, axis);
    if (!body.asleep)
        Accelerate(gravity);
    if (solid) {
        // Fitting comes first, since it may replace the rigid body that `HandOver` fills.
        solid->Fit(solids, centre, axis);
        HandOver();
    }
}

void Motion::Conclude(std::span<Presence* const> obstacles)
{
    if (body.kinematic)
        return;

    Vec3 travel = body.velocity * Step;
    if (solid && !body.asleep) {
        const btRigidBody& rigid = solid->Rigid();
        body.velocity = FromBullet(rigid.getLinearVelocity());
        body.spin = glm::degrees(rigid.getAngularVelocity().z());
        Constrain();
        travel = FromBullet(rigid.getWorldTransform().getOrigin()) - centre;
        travel *= ClearShare(travel, obstacles);
    }
    solved.position += travel;
    solved.angle += body.spin * Step;
    // The body turns about its centre of mass, so its origin swings round. With the centre 1 to
    // the right, a quarter turn without travel takes the origin from (0, 0) to (1, -1).
    if (body.spin != 0 && body.centreOfMass != Vec3(0))
        solved.position = centre + travel - Turned(body.centreOfMass, AxisAt(solved.angle));

    simulated = true;
    Place(solved);
}

float Motion::Mass() const
{
    // To Bullet a mass of 0 would mean an immovable body, and `Accelerate` divides by it.
    return std::max(body.mass, LeastMass);
}

/// Its solid colliders share the mass equally.
float Motion::Inertia() const
{
    if (solids.empty())
        return Mass();
    float perMass = 0;
    for (const Presence* collider : solids)
        perMass += InertiaPerMass(collider->shape, centre) / static_cast<float>(solids.size());
    return Mass() * std::max(perMass, LeastInertiaPerMass);
}

void Motion::Accelerate(Vec3 gravity)
{
    const Vec3 acceleration =
        std::exchange(body.force, Vec3(0)) / Mass() + (body.useGravity ? gravity : Vec3(0));
    const float turning = glm::degrees(std::exchange(body.torque, 0) / Inertia());
    // Clamped, so that a drag above 1 / Step stops the body instead of reversing it.
    body.velocity = (body.velocity + acceleration * Step) * Clamp01(1 - body.drag * Step);
    body.spin = (body.spin + turning * Step) * Clamp01(1 - body.angularDrag * Step);
    Constrain();
}

void Motion::Constrain()
{
    if (body.lockZ)
        body.velocity.z = 0;
    body.spin = body.lockRotation ? 0 : std::clamp(body.spin, -body.maxSpin, body.maxSpin);
}

void Motion::HandOver()
{
    const float free = body.asleep ? 0 : 1;
    btRigidBody& rigid = solid->Rigid();
    // With factors of 0, contacts cannot push a sleeping body.
    rigid.setLinearFactor({free, free, body.lockZ ? 0 : free});
    rigid.setAngularFactor({0, 0, body.lockRotation ? 0 : free});
    rigid.setMassProps(Mass(), ToBullet(Vec3(Inertia())));
    rigid.updateInertiaTensor();
    rigid.setLinearVelocity(ToBullet(body.velocity));
    rigid.setAngularVelocity({0, 0, glm::radians(body.spin)});
}

/// How much of the way the body can go before it runs into an obstacle that the solver has not seen yet.
float Motion::ClearShare(Vec3 travel, std::span<Presence* const> obstacles) const
{
    const float length = glm::length(travel);
    float share = 1;
    for (const Presence* collider : solids) {
        const float radius = collider->shape.InnerRadius();
        // With an inner radius of 1, a move of up to 0.5 is left to the solver.
        if (length <= radius / 2)
            continue;
        const Sweep sweep{collider->shape.centre, travel / length, length, radius * CoreShare, false};
        const WorldBox way = Trailed(collider->bounds, -travel);
        for (const Presence* obstacle : obstacles) {
            if (!Intersect(way, obstacle->bounds) || !collider->MayMeet(*obstacle))
                continue;
            // A hit at 0.5 on a way of 2 leaves a share of 0.25, and the smallest share of any
            // collider holds for the whole body.
            if (const auto hit = obstacle->shape.Cast(sweep))
                share = std::min(share, hit->distance / length);
        }
    }
    return share;
}

} // namespace zelmo::physics
