#include "engine/ui/Text.h"

namespace zelmo {
namespace {

/// Rounding may make a text this much larger than the box that was measured for it.
constexpr float Tolerance = 0.5F;

bool Fits(const TextLayout& layout, Vec2 box)
{
    return layout.Size().x <= box.x + Tolerance && layout.Size().y <= box.y + Tolerance;
}

} // namespace

std::vector<TextRange> Text::WrappedLines()
{
    return AtFullSize(Box().CurrentSize().x).Lines();
}

bool Text::Overflows()
{
    const Vec2 box = Box().CurrentSize();
    return !text.empty() && !Fits(SetIn(box), box);
}

float Text::ShownSize()
{
    return text.empty() ? size : SetIn(Box().CurrentSize()).FittedSize();
}

float Text::PreferredWidth() const
{
    return Unwrapped().Size().x;
}

float Text::PreferredHeight(float width) const
{
    return text.empty() ? 0 : AtFullSize(width).Size().y;
}

void Text::Draw(Painter& painter, const Rect& area)
{
    if (!text.empty())
        painter.DrawText(SetIn(area.Size()), area, color, outline);
}

TextStyle Text::StyleFor(float width) const
{
    return {.size = size,
            .weight = weight,
            .align = align,
            .verticalAlign = verticalAlign,
            .wrapWidth = wrap ? width : 0,
            .lineSpacing = lineSpacing};
}

const TextLayout& Text::Unwrapped() const
{
    unwrapped.Set(text, StyleFor(0));
    return unwrapped;
}

const TextLayout& Text::AtFullSize(float width) const
{
    if (!wrap || Unwrapped().Size().x <= width + Tolerance)
        return Unwrapped();
    wrapped.Set(text, StyleFor(std::round(width)));
    return wrapped;
}

const TextLayout& Text::SetIn(Vec2 box)
{
    if (!shrinkToFit)
        return AtFullSize(box.x);
    if (Fits(Unwrapped(), box))
        return unwrapped;

    TextStyle style = StyleFor(std::round(box.x));
    style.fitInto = {std::round(box.x), std::round(box.y)};
    style.minSize = minSize;
    style.ellipsis = ellipsis;
    shrunk.Set(text, style);
    return shrunk;
}

} // namespace zelmo
