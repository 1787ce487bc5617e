/*
 * Maps local bounds into the world and keeps the component on the shared roster only while it is
 * enabled.
 */
#include "engine/draw/Renderer.h"

#include "engine/scene/SceneObject.h"

namespace zelmo {

Rect Renderer::Bounds() const
{
    return LocalToWorld().Apply(LocalBounds());
}

Affine Renderer::LocalToWorld() const
{
    return Affine::Flatten(Object().WorldMatrix());
}

void Renderer::OnEnable()
{
    roster.Join(*this);
}

void Renderer::OnDisable()
{
    roster.Leave();
}

} // namespace zelmo
