/*
 * Keeps one Bullet rigid body fitted to a group of colliders. `Fit` brings their shapes into the
 * group's own frame and rebuilds the rigid body only when that geometry or the number of parts has
 * changed; otherwise it just sets a new place. The destructor takes the rigid body out of the
 * world, so the world must outlive this.
 */
#include "engine/physics/backend/Solid.h"

#include "engine/physics/backend/Presence.h"
#include "engine/physics/backend/Triangles.h"

#include <btBulletDynamicsCommon.h>

namespace zelmo::physics {
namespace {

/// Smaller differences are rounding, and nothing is built smaller.
constexpr float Tolerance = 1e-3F;

bool IsNear(Vec3 first, Vec3 second)
{
    const Vec3 difference = first - second;
    return glm::dot(difference, difference) < Tolerance * Tolerance;
}

bool IsCentred(const Shape& shape)
{
    return IsNear(shape.centre, Vec3(0)) && IsNear(Vec3(shape.axis, 0), {1, 0, 0});
}

bool IsAlike(const Shape& first, const Shape& second)
{
    return first.kind == second.kind && first.triangles == second.triangles &&
           IsNear(first.centre, second.centre) && IsNear(first.halfSize, second.halfSize) &&
           IsNear(Vec3(first.axis, 0), Vec3(second.axis, 0));
}

Shape RelativeTo(Shape shape, Vec3 centre, Vec2 axis)
{
    shape.centre = TurnedBack(shape.centre - centre, axis);
    // A sphere looks the same however it turns, so its turning must not cause a rebuild.
    shape.axis = shape.kind == Shape::Kind::Sphere ? Vec2(1, 0) : Vec2(TurnedBack(Vec3(shape.axis, 0), axis));
    return shape;
}

std::unique_ptr<btCollisionShape> Build(const Shape& shape)
{
    if (shape.kind == Shape::Kind::Mesh)
        return std::make_unique<btScaledBvhTriangleMeshShape>(shape.triangles->tree.get(),
                                                              ToBullet(shape.halfSize));
    const Vec3 halfSize = glm::max(shape.halfSize, Tolerance);
    if (shape.kind == Shape::Kind::Box)
        return std::make_unique<btBoxShape>(ToBullet(halfSize));
    return std::make_unique<btSphereShape>(halfSize.x);
}

} // namespace

Solid::Solid(btDiscreteDynamicsWorld& world, Kind kind) : world(world), kind(kind) {}

Solid::~Solid()
{
    if (rigid)
        world.removeRigidBody(rigid.get());
}

// Needs at least one collider, since `Rebuild` looks at the first part.
void Solid::Fit(std::span<Presence* const> colliders, Vec3 centre, Vec2 axis)
{
    bool changed = parts.size() != colliders.size();
    parts.resize(colliders.size());
    for (std::size_t index = 0; index < parts.size(); ++index) {
        parts[index].collider = colliders[index];
        // The stored shape is replaced only along with a rebuild, so slow drift is measured
        // against what Bullet holds and cannot add up unnoticed.
        if (Shape local = RelativeTo(colliders[index]->shape, centre, axis);
            !IsAlike(local, parts[index].local)) {
            parts[index].local = std::move(local);
            changed = true;
        }
    }

    if (changed)
        Rebuild();
    rigid->setWorldTransform(ToBullet(centre, axis));
}

bool Solid::MayTouch(const Solid& other) const
{
    if (parts.size() > 1 || other.parts.size() > 1)
        return true;
    const Presence& first = Part(0);
    const Presence& second = other.Part(0);
    const bool areSpheres =
        first.shape.kind == Shape::Kind::Sphere && second.shape.kind == Shape::Kind::Sphere;
    return (!areSpheres || first.shape.Overlaps(second.shape)) && first.MayMeet(second);
}

void Solid::Rebuild()
{
    // The old rigid body points into `shapes`, so it leaves the world before they are cleared.
    if (rigid)
        world.removeRigidBody(rigid.get());
    shapes.clear();
    for (const PlacedCollider& part : parts)
        shapes.push_back(Build(part.local));

    // Bullet puts a shape's origin at the centre of mass, so a single part that is shifted or
    // turned needs a compound around it too. The compound goes last, so `shapes.back()` is the
    // whole in both cases.
    if (parts.size() > 1 || !IsCentred(parts.front().local)) {
        auto whole = std::make_unique<btCompoundShape>(false);
        for (std::size_t index = 0; index < parts.size(); ++index)
            whole->addChildShape(ToBullet(parts[index].local.centre, parts[index].local.axis),
                                 shapes[index].get());
        shapes.push_back(std::move(whole));
    }

    // To Bullet, mass 0 marks an obstacle. `Motion` gives the real mass at each step.
    rigid = std::make_unique<btRigidBody>(kind == Kind::Dynamic ? 1.0F : 0.0F, nullptr, shapes.back().get());
    rigid->setUserPointer(this);
    // Must be set before the body is added, when Bullet would give it the world's gravity;
    // `Motion` applies its own.
    rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
    // `Motion` goes by the sleep flag of the `Body`, so Bullet must not put the rigid body to
    // sleep by itself.
    if (kind == Kind::Dynamic)
        rigid->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(rigid.get());
}

} // namespace zelmo::physics
