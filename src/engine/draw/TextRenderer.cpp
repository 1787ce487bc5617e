/*
 * Measures and draws a text through one cached layout, which `Layout` brings up to date with the
 * public `text` and `style` whenever it is asked for.
 */
#include "engine/draw/TextRenderer.h"

namespace zelmo {

TextRenderer::TextRenderer(std::string text, float size, Color color) : text(std::move(text))
{
    style.size = size;
    this->color = color;
}

const TextLayout& TextRenderer::Layout() const
{
    layout.Set(text, style);
    return layout;
}

bool TextRenderer::Overflows() const
{
    // Rounding may make a text this much larger than the box that was measured for it.
    const float tolerance = 0.01F * style.size;
    const Vec2 box = style.fitInto;
    const Vec2 size = Layout().Size();
    const auto exceeds = [&](float length, float limit) { return limit > 0 && length > limit + tolerance; };
    // An empty text is still one line high, so it is ruled out here.
    return !text.empty() && (exceeds(size.x, box.x) || exceeds(size.y, box.y));
}

Rect TextRenderer::LocalBounds() const
{
    // In an empty box at the origin, a centred text of 4 x 1 spans (-2, -0.5) to (2, 0.5).
    return text.empty() ? Rect{} : Layout().PlaceIn({});
}

void TextRenderer::Draw(Painter& painter)
{
    // Drawn opaque because `Tint` carries the alpha; using it here too would fade the letters
    // twice.
    painter.DrawText(Layout(), {}, color.WithAlpha(1), outline);
}

Color TextRenderer::Tint() const
{
    return White.WithAlpha(color.a);
}

} // namespace zelmo
