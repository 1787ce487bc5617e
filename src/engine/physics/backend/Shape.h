#pragma once

#include "engine/physics/Collider.h"

namespace zelmo::physics {

/// The vector turned about z by the angle of a unit `axis`.
inline Vec3 Turned(Vec3 vector, Vec2 axis)
{
    return {vector.x * axis.x - vector.y * axis.y, vector.x * axis.y + vector.y * axis.x, vector.z};
}

inline Vec3 TurnedBack(Vec3 vector, Vec2 axis)
{
    return Turned(vector, {axis.x, -axis.y});
}

/// A sphere on a straight path. With radius 0 it is a ray.
struct Sweep {
    Vec3 origin;
    Vec3 direction; ///< of length 1
    float length;
    float radius = 0;
    bool hitsAtStart = true; ///< whether what it overlaps before it moves is a hit
};

/// The geometry of a collider at one moment.
struct Shape {
    enum class Kind { Sphere, Box, Mesh, Nothing };

    Kind kind = Kind::Nothing;
    Vec3 centre{0};
    Vec2 axis{1, 0};  ///< where its own x axis points
    Vec3 halfSize{0}; ///< of a sphere, its radius three times; of a mesh, its scale
    std::shared_ptr<const Triangles> triangles;

    /// Of the largest sphere inside a sphere or box.
    float InnerRadius() const { return std::min({halfSize.x, halfSize.y, halfSize.z}); }
    WorldBox Bounds() const;

    /// Two meshes never overlap.
    bool Overlaps(const Shape& other) const;
    /// The hit names no collider.
    std::optional<Hit> Cast(const Sweep& sweep) const;
};

inline bool Intersect(const WorldBox& first, const WorldBox& second)
{
    return first.min.x <= second.max.x && second.min.x <= first.max.x && first.min.y <= second.max.y &&
           second.min.y <= first.max.y && first.min.z <= second.max.z && second.min.z <= first.max.z;
}

/// The space that a box passed through, if it got where it is by `travel`.
inline WorldBox Trailed(const WorldBox& box, Vec3 travel)
{
    return {glm::min(box.min, box.min - travel), glm::max(box.max, box.max - travel)};
}

} // namespace zelmo::physics
