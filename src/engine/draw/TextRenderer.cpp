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

Rect TextRenderer::LocalBounds() const
{
    return text.empty() ? Rect{} : Layout().PlaceIn({});
}

void TextRenderer::Draw(Painter& painter)
{
    painter.DrawText(Layout(), {}, color.WithAlpha(1), outline);
}

Color TextRenderer::Tint() const
{
    return White.WithAlpha(color.a);
}

} // namespace zelmo
