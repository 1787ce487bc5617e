/*
 * Draws a sprite around its pivot, sliced if it has both a `size` and slice borders and filled
 * otherwise, with `UnscaledBounds` giving the rectangle for drawing and bounds alike.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/draw/Painter.h"

namespace zelmo {

SpriteRenderer::SpriteRenderer(Sprite sprite, int order) : sprite(std::move(sprite))
{
    this->order = order;
}

Rect SpriteRenderer::LocalBounds() const
{
    return Affine::Scaling(scale).Apply(UnscaledBounds());
}

Rect SpriteRenderer::UnscaledBounds() const
{
    const Vec2 extent = size.value_or(sprite.Size());
    // An extent of 2 x 4 with the pivot at (0.5, 0) spans (-1, 0) to (1, 4).
    return {-sprite.Pivot() * extent, (1.0F - sprite.Pivot()) * extent};
}

void SpriteRenderer::Draw(Painter& painter)
{
    painter.Transform(Affine::Scaling(scale));
    const Rect rect = UnscaledBounds();
    if (!size || !sprite.IsSliced())
        return painter.DrawFilled(sprite, rect, FillFrom::Left, clipBoundary);

    // The sliced call takes no fraction, so the painter is clipped first: from x = -1 to 1, a
    // boundary of 0.25 cuts at -0.5.
    if (clipBoundary < 1)
        painter.ClipTo({rect.min, {glm::mix(rect.min.x, rect.max.x, clipBoundary), rect.max.y}});
    painter.DrawSliced(sprite, rect, White, 1 / sprite.PixelsPerUnit());
}

} // namespace zelmo
