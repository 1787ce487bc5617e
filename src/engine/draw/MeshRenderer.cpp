/*
 * Draws the mesh with the target's picture if it has one, else with the sprite.
 */
#include "engine/draw/MeshRenderer.h"

#include "engine/draw/Painter.h"

namespace zelmo {

void MeshRenderer::Draw(Painter& painter)
{
    if (target)
        painter.DrawMesh(mesh, *target, threshold);
    else
        painter.DrawMesh(mesh, sprite);
}

} // namespace zelmo
