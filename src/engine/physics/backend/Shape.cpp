/*
 * Answers geometric questions about shapes: their bounds, whether two overlap, and where a swept
 * sphere first hits one. Spheres and boxes are handled mostly through their nearest point to a
 * given point. A mesh is broken into the triangles near the region asked about, which Bullet's
 * tree supplies, and each is then treated as a convex shape of its own. `Overlaps` orders its two
 * shapes by kind, so a mixed case is written once.
 */
#include "engine/physics/backend/Shape.h"

#include "engine/physics/backend/Triangles.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <array>

namespace zelmo::physics {
namespace {

using Kind = Shape::Kind;
using Triangle = std::array<btVector3, 3>;

/// Closer than this is touching.
constexpr float TouchingGap = 1e-4F;
/// Beyond anything in a scene, and still safe to calculate with.
constexpr float FarAway = 1e6F;

float Squared(Vec3 vector)
{
    return glm::dot(vector, vector);
}

/// Half the length of a box's shadow on a line in the plane.
float ReachAlong(const Shape& box, Vec2 line)
{
    // Half sizes 2 and 1 turned by 45 degrees reach 0.71 * 2 + 0.71 * 1, about 2.1, along x.
    const Vec3 local = glm::abs(TurnedBack(Vec3(line, 0), box.axis));
    return glm::dot(local, box.halfSize);
}

/// The point of a sphere or box that is nearest; a point inside is its own nearest.
Vec3 NearestPoint(const Shape& convex, Vec3 point)
{
    const Vec3 offset = point - convex.centre;
    if (convex.kind == Kind::Sphere)
        return convex.centre + Normalized(offset) * std::min(glm::length(offset), convex.halfSize.x);
    // In the box's own frame each coordinate is limited alone: with half sizes 2 and 1, the point
    // (5, 0.5) becomes (2, 0.5).
    const Vec3 local = glm::clamp(TurnedBack(offset, convex.axis), -convex.halfSize, convex.halfSize);
    return convex.centre + Turned(local, convex.axis);
}

Vec3 NearestPoint(const Triangle& triangle, Vec3 point)
{
    btSubSimplexClosestResult nearest;
    btVoronoiSimplexSolver().closestPtPointTriangle(ToBullet(point), triangle[0], triangle[1], triangle[2],
                                                    nearest);
    return FromBullet(nearest.m_closestPointOnSimplex);
}

/// The triangles of a mesh that may reach into a region, in the world.
std::vector<Triangle> TrianglesNear(const Shape& mesh, const WorldBox& region)
{
    struct Collector final : btTriangleCallback {
        void processTriangle(btVector3* corners, int, int) override
        {
            found.push_back({place(corners[0]), place(corners[1]), place(corners[2])});
        }

        btTransform place;
        std::vector<Triangle> found;
    } collector;
    collector.place = ToBullet(mesh.centre, mesh.axis);

    btVector3 min;
    btVector3 max;
    // The tree is searched in the mesh's own frame. The turned region gets a new upright box
    // around it, so some triangles returned may lie outside the region.
    btTransformAabb(ToBullet(region.min), ToBullet(region.max), TouchingGap, collector.place.inverse(), min,
                    max);
    btScaledBvhTriangleMeshShape(mesh.triangles->tree.get(), ToBullet(mesh.halfSize))
        .processAllTriangles(&collector, min, max);
    return std::move(collector.found);
}

/// Boxes turn about z only, so they are apart along z or along one of their four sides, or not at all.
bool BoxesOverlap(const Shape& first, const Shape& second)
{
    const Vec3 offset = second.centre - first.centre;
    const auto apartAlong = [&](Vec2 line) {
        // One line on which the shadows leave a gap proves the boxes apart: half widths of 1 and 1
        // at a distance of 2.5 do, while at 2 they still touch.
        return std::abs(glm::dot(Vec2(offset), line)) > ReachAlong(first, line) + ReachAlong(second, line);
    };
    const auto apartAlongSides = [&](Vec2 axis) { return apartAlong(axis) || apartAlong({-axis.y, axis.x}); };
    return std::abs(offset.z) <= first.halfSize.z + second.halfSize.z && !apartAlongSides(first.axis) &&
           !apartAlongSides(second.axis);
}

template <class Convex>
bool SphereOverlaps(const Shape& sphere, const Convex& convex)
{
    return Squared(NearestPoint(convex, sphere.centre) - sphere.centre) <=
           sphere.halfSize.x * sphere.halfSize.x;
}

bool BoxOverlaps(const Shape& box, const Triangle& triangle)
{
    btBoxShape solid(ToBullet(box.halfSize));
    // Bullet keeps a box's margin inside its half sizes, and this solver measures without margins,
    // so a margin left in place would shrink the box.
    solid.setMargin(0);
    const btTriangleShape face(triangle[0], triangle[1], triangle[2]);
    btGjkEpaSolver2::sResults gap;
    // `Distance` succeeds only while the two are apart, so its failure counts as an overlap.
    return !btGjkEpaSolver2::Distance(&solid, ToBullet(box.centre, box.axis), &face,
                                      btTransform::getIdentity(), btVector3(1, 0, 0), gap);
}

/// A convex shape lies wholly behind the plane through its nearest point, so the sweep can jump to that
/// plane.
template <class Convex>
std::optional<Hit> CastAtConvex(const Convex& convex, const Sweep& sweep)
{
    constexpr int MostJumps = 32;
    float travelled = 0;
    for (int jump = 0; jump < MostJumps && travelled <= std::min(sweep.length, FarAway); ++jump) {
        const Vec3 place = sweep.origin + sweep.direction * travelled;
        const Vec3 nearest = NearestPoint(convex, place);
        const float gap = glm::distance(place, nearest) - sweep.radius;
        // What touches at the start then gives no hit at all, not even later on the path.
        if (gap <= TouchingGap && jump == 0 && !sweep.hitsAtStart)
            break;
        if (gap <= TouchingGap)
            return Hit{.point = nearest, .distance = travelled};
        const float approach = glm::dot(sweep.direction, Normalized(nearest - place));
        // Moving along the plane or away from it never reaches the shape behind it.
        if (approach <= 0)
            break;
        // Head on, the approach is 1 and a gap of 4 is jumped as it is; at an approach of 0.5 the
        // same gap takes a jump of 8.
        travelled += gap / approach;
    }
    return std::nullopt;
}

std::optional<Hit> CastAtMesh(const Shape& mesh, const Sweep& sweep)
{
    // Cut short, because an endless sweep would make the searched box infinite.
    const Vec3 travel = sweep.direction * std::min(sweep.length, FarAway);
    const WorldBox start{sweep.origin - sweep.radius, sweep.origin + sweep.radius};
    std::optional<Hit> first;
    // The triangles come in no order of distance, so all are tried and the nearest hit wins.
    for (const Triangle& triangle : TrianglesNear(mesh, Trailed(start, -travel)))
        if (auto hit = CastAtConvex(triangle, sweep); hit && (!first || hit->distance < first->distance))
            first = std::move(hit);
    return first;
}

} // namespace

WorldBox Shape::Bounds() const
{
    if (kind == Kind::Mesh) {
        btVector3 min;
        btVector3 max;
        btScaledBvhTriangleMeshShape(triangles->tree.get(), ToBullet(halfSize))
            .getAabb(ToBullet(centre, axis), min, max);
        return {FromBullet(min), FromBullet(max)};
    }
    const Vec3 reach =
        kind == Kind::Box ? Vec3(ReachAlong(*this, {1, 0}), ReachAlong(*this, {0, 1}), halfSize.z) : halfSize;
    return {centre - reach, centre + reach};
}

bool Shape::Overlaps(const Shape& other) const
{
    // Afterwards `kind` is at most `other.kind`, so the order of the enumerators decides which
    // cases below can occur; `Nothing` comes last and ends in the default.
    if (other.kind < kind)
        return other.Overlaps(*this);

    switch (other.kind) {
    case Kind::Sphere: {
        const float reach = halfSize.x + other.halfSize.x;
        return Squared(other.centre - centre) <= reach * reach;
    }
    case Kind::Box:
        return kind == Kind::Sphere ? SphereOverlaps(*this, other) : BoxesOverlap(*this, other);
    case Kind::Mesh:
        return kind != Kind::Mesh &&
               std::ranges::any_of(TrianglesNear(other, Bounds()), [this](const auto& face) {
                   return kind == Kind::Sphere ? SphereOverlaps(*this, face) : BoxOverlaps(*this, face);
               });
    default:
        return false;
    }
}

std::optional<Hit> Shape::Cast(const Sweep& sweep) const
{
    // Otherwise it would be treated as a box.
    if (kind == Kind::Nothing)
        return std::nullopt;
    return kind == Kind::Mesh ? CastAtMesh(*this, sweep) : CastAtConvex(*this, sweep);
}

} // namespace zelmo::physics
