#pragma once

#include "engine/physics/backend/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>
#include <vector>

namespace zelmo::physics {

/// The triangles of a `MeshCollider` in its own space, with a tree for finding those near a place.
struct Triangles {
    /// Three corners to a triangle, and at least one triangle.
    explicit Triangles(const std::vector<Vec3>& corners)
    {
        for (std::size_t index = 0; index + 2 < corners.size(); index += 3)
            mesh.addTriangle(ToBullet(corners[index]), ToBullet(corners[index + 1]),
                             ToBullet(corners[index + 2]));
        tree = std::make_unique<btBvhTriangleMeshShape>(&mesh, false);
    }

    btTriangleMesh mesh;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

} // namespace zelmo::physics
