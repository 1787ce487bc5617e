#pragma once

#include "engine/physics/backend/Shape.h"

#include <span>

class btCollisionShape;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace zelmo::physics {

/// One of Bullet's rigid bodies: the solid colliders of a dynamic body, or a single obstacle. It is in
/// Bullet's world for as long as it exists.
class Solid {
public:
    enum class Kind { Obstacle, Dynamic };

    Solid(btDiscreteDynamicsWorld& world, Kind kind);
    Solid(const Solid&) = delete;
    ~Solid();

    /// Gives it these colliders as they are now, and its centre of mass. Its shape is built anew only if they
    /// have changed relative to that centre.
    void Fit(std::span<Presence* const> colliders, Vec3 centre, Vec2 axis);

    /// False where it is plain without Bullet that the two have no contact in this step.
    bool MayTouch(const Solid& other) const;

    btRigidBody& Rigid() const { return *rigid; }
    /// The collider behind the part index of one of Bullet's contact points.
    Presence& Part(int index) const { return *parts[parts.size() == 1 ? 0 : index].collider; }

private:
    struct PlacedCollider {
        Presence* collider = nullptr;
        Shape local;
    };

    void Rebuild();

    btDiscreteDynamicsWorld& world;
    Kind kind;
    std::vector<PlacedCollider> parts;
    std::vector<std::unique_ptr<btCollisionShape>> shapes; ///< the last one is the whole
    std::unique_ptr<btRigidBody> rigid;
};

} // namespace zelmo::physics
