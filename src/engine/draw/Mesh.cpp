/*
 * Builds the two-triangle mesh for a rectangle and measures the box around a mesh's vertices.
 */
#include "engine/draw/Mesh.h"

namespace zelmo {

Mesh Mesh::Quad(const Rect& rect)
{
    return {.vertices = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}},
            .uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
            .triangles = {0, 1, 2, 2, 3, 0}};
}

Rect Mesh::Bounds() const
{
    if (vertices.empty())
        return {};
    // Starting from a vertex keeps the origin out of the box when the mesh lies elsewhere.
    Rect bounds{vertices.front(), vertices.front()};
    for (const Vec2 vertex : vertices)
        bounds = {glm::min(bounds.min, vertex), glm::max(bounds.max, vertex)};
    return bounds;
}

} // namespace zelmo
