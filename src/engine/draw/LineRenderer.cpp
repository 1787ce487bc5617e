/*
 * Draws a line as a four-cornered shape whose two ends may differ in width, either textured with
 * the sprite or filled plainly.
 */
#include "engine/draw/LineRenderer.h"

#include "engine/draw/Painter.h"

#include <algorithm>

namespace zelmo {

Rect LineRenderer::LocalBounds() const
{
    const float reach = std::max(startWidth, endWidth) / 2;
    return {Vec2(glm::min(start, end)) - reach, Vec2(glm::max(start, end)) + reach};
}

void LineRenderer::Draw(Painter& painter)
{
    const Vec2 along(end - start);
    // A line without length has no direction, and normalising it would divide by zero.
    if (along == Vec2(0))
        return;

    // Half a unit long, so that a width of 0.1 puts the edges 0.05 to either side.
    const Vec2 side = glm::normalize(Vec2(-along.y, along.x)) / 2.0F;
    Mesh mesh = Mesh::Quad({});
    mesh.vertices = {Vec2(start) - side * startWidth, Vec2(end) - side * endWidth,
                     Vec2(end) + side * endWidth, Vec2(start) + side * startWidth};
    if (sprite)
        painter.DrawMesh(mesh, sprite);
    else
        painter.FillPolygon(mesh.vertices, White);
}

Affine LineRenderer::LocalToWorld() const
{
    return worldSpace ? Affine{} : Renderer::LocalToWorld();
}

} // namespace zelmo
