/*
 * Lays a text out on demand and answers questions about the result. `Set` only stores the text and
 * style and drops the old block; the first question after that makes a new one in `Block`, which
 * the later ones reuse. Carets are converted between byte offsets and points with the block's line
 * origins and scale.
 */
#include "engine/draw/TextLayout.h"

#include "engine/draw/backend/TextBlock.h"

#include <algorithm>

namespace zelmo {

void TextLayout::Set(std::string_view newText, const TextStyle& newStyle)
{
    if (text == newText && style == newStyle)
        return;
    text = newText;
    style = newStyle;
    block.reset();
}

const TextBlock& TextLayout::Block() const
{
    // A const method may fill this in because `block` is mutable; without a lock, that ties it to
    // one thread.
    if (!block)
        block = std::make_shared<TextBlock>(TextBlock::Fitted(text, style));
    return *block;
}

Vec2 TextLayout::Size() const
{
    return Block().Size();
}

float TextLayout::FittedSize() const
{
    return Block().FontSize();
}

float TextLayout::LineHeight() const
{
    return Block().LineHeight();
}

std::vector<TextRange> TextLayout::Lines() const
{
    std::vector<TextRange> ranges;
    for (const TextLine& line : Block().Lines())
        ranges.push_back(line.Range());
    return ranges;
}

int TextLayout::MissingGlyphs() const
{
    return Block().MissingGlyphs();
}

Rect TextLayout::PlaceIn(const Rect& box) const
{
    Vec2 share(Block().Alignment(), 0.5F);
    // The box has y up, so the top is a share of 1: a text 4 high in a box 10 high starts 6 above
    // the bottom.
    if (style.verticalAlign != VerticalAlign::Middle)
        share.y = style.verticalAlign == VerticalAlign::Top ? 1 : 0;
    const Vec2 corner = box.min + (box.Size() - Size()) * share;
    return {corner, corner + Size()};
}

Vec2 TextLayout::CaretPosition(size_t index) const
{
    const auto& lines = Block().Lines();
    index = std::min(index, text.size());
    // Between two wrapped lines the caret stands at the start of the lower one.
    size_t line = lines.size() - 1;
    // Searches from the bottom line up, as an offset where one line ends and the next begins is in
    // both. In "abc\ndef", offset 3 is the end of the first line and 4 the start of the second.
    while (line > 0 && (index < lines[line].Range().begin || index > lines[line].Range().end))
        --line;

    const float x = Block().OriginOf(line).x + lines[line].CaretAt(index) * Block().LineScale();
    return {x, static_cast<float>(line) * LineHeight()};
}

size_t TextLayout::IndexAt(Vec2 point) const
{
    const auto& lines = Block().Lines();
    const auto line =
        static_cast<size_t>(std::clamp(point.y / LineHeight(), 0.0F, static_cast<float>(lines.size() - 1)));
    // Undoes the origin and scale that `CaretPosition` applies.
    return lines[line].IndexAt((point.x - Block().OriginOf(line).x) / Block().LineScale());
}

} // namespace zelmo
