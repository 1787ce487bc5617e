/*
 * Builds each collider's shape in world space afresh from its settings and its object's matrix, so
 * no change has to be announced. Placed gives the centre, axis and signed scale, and each
 * WorldShape turns these into its own size. Bounds and Raycast work on that result.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/backend/Triangles.h"
#include "engine/physics/backend/World.h"

namespace zelmo {
namespace {

using physics::Shape;

/// A shape at the collider's place, whose half size is still the signed scale of the collider's object.
Shape Placed(const Collider& collider, Shape::Kind kind)
{
    const Mat4& matrix = collider.Object().WorldMatrix();
    const Vec2 right(matrix[0]);
    const float width = glm::length(right);
    // An object scaled to zero width has no direction of its own, and dividing would give NaN.
    const Vec2 axis = width > 0 ? right / width : Vec2(1, 0);
    // Measured across the axis with its sign kept, so a mirrored object has a negative height.
    const float height = physics::TurnedBack(matrix[1], axis).y;
    return {kind, collider.Object().ToWorld(collider.centre), axis, {width, height, matrix[2].z}};
}

} // namespace

WorldBox Collider::Bounds() const
{
    return WorldShape().Bounds();
}

std::optional<Hit> Collider::Raycast(Vec3 origin, Vec3 direction, float maxDistance)
{
    auto hit = IsOn() ? WorldShape().Cast({origin, Normalized(direction), maxDistance}) : std::nullopt;
    if (hit)
        hit->collider = this;
    return hit;
}

void Collider::OnEnable()
{
    presence = &Physics::Current().World().Add(*this);
}

void Collider::OnDisable()
{
    std::exchange(presence, nullptr)->gone = true;
    // The list is emptied before the loop because IgnoreCollision erases from it. Entries of
    // destroyed colliders are null.
    for (Collider* other : std::exchange(ignored, {}))
        if (other)
            Physics::IgnoreCollision(*this, *other, false);
}

Shape SphereCollider::WorldShape() const
{
    Shape shape = Placed(*this, Shape::Kind::Sphere);
    const Vec3 scale = glm::abs(shape.halfSize);
    // Radius 0.5 under the scale (1, -3, 2) gives 1.5 on all three axes.
    shape.halfSize = Vec3(std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
    return shape;
}

Shape BoxCollider::WorldShape() const
{
    Shape shape = Placed(*this, Shape::Kind::Box);
    shape.halfSize = glm::abs(shape.halfSize * size) / 2.0F;
    return shape;
}

void MeshCollider::SetMesh(const std::vector<Vec3>& vertices, const std::vector<int>& indices)
{
    // The old surface goes first, so a bad index leaves the collider with none.
    triangles.reset();
    std::vector<Vec3> corners;
    for (const int index : indices) {
        if (index < 0 || index >= std::ssize(vertices)) {
            Log::Error("A mesh collider has no vertex {}", index);
            return;
        }
        corners.push_back(vertices[index]);
    }
    if (corners.size() >= 3)
        triangles = std::make_shared<physics::Triangles>(corners);
}

Shape MeshCollider::WorldShape() const
{
    Shape shape = Placed(*this, Shape::Kind::Mesh);
    const Vec3 scale = shape.halfSize;
    if (!triangles || scale.x * scale.y * scale.z == 0)
        return {.centre = shape.centre};
    // The half size keeps its signs here, unlike in the other shapes. The triangles are shared, so
    // this shape outlives a later SetMesh.
    shape.triangles = triangles;
    return shape;
}

} // namespace zelmo
