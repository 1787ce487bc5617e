#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace zelmo {
namespace physics {
struct Presence;
struct Shape;
struct Triangles;
} // namespace physics

class Body;

/// An axis-aligned box in the world.
struct WorldBox {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Centre() const { return (min + max) / 2.0F; }
    Vec3 Size() const { return max - min; }
};

/// Where a ray or a swept sphere met a collider.
struct Hit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0; ///< travelled from the origin
};

/// Two solid colliders that touch, at least one of them on a dynamic body, as one of them sees it.
struct Contact {
    Collider& own;
    Collider& other;
    Vec3 point;
    Vec3 normal;           ///< from the other towards its own
    Vec3 relativeVelocity; ///< the other's less its own, before the solver parted them
};

/// A shape that follows its object's place, angle and scale, on its object's layer. All settings may change
/// at any time. It needs no `Body` to be met; with one on its object or an ancestor it belongs to that body.
///
/// A solid collider stops dynamic bodies. A trigger stops nothing and reports every collider that overlaps
/// it, triggers included. Hooks reach both colliders' objects and those of their bodies. Colliders of one
/// body or one object never meet. One that is switched off or destroyed leaves without an exit hook, and
/// enters anew when it is switched on.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 centre{0};        ///< local
    float bounciness = 0;  ///< 0..1; a contact takes the mean of the two
    float friction = 0.6F; ///< a contact takes the mean of the two

    WorldBox Bounds() const;
    /// Tests this collider alone, where it is now; one that is switched off is never hit.
    std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float maxDistance);

    /// Its shape in the world as of now.
    virtual physics::Shape WorldShape() const = 0;

private:
    friend class Physics;

    void OnEnable() final;
    void OnDisable() final;

    physics::Presence* presence = nullptr; ///< while it is switched on
    std::vector<Ref<Collider>> ignored;
};

/// Its radius grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    float radius;

    explicit SphereCollider(float radius = 0.5F) : radius(radius) {}

    physics::Shape WorldShape() const override;
};

class BoxCollider final : public Collider {
public:
    Vec3 size;

    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 localCentre = Vec3(0)) : size(size)
    {
        centre = localCentre;
    }

    physics::Shape WorldShape() const override;
};

/// A surface of triangles, solid from both sides, for terrain. Physics never moves it.
class MeshCollider final : public Collider {
public:
    /// Three indices to a triangle.
    void SetMesh(const std::vector<Vec3>& vertices, const std::vector<int>& indices);

    physics::Shape WorldShape() const override;

private:
    std::shared_ptr<const physics::Triangles> triangles;
};

} // namespace zelmo
