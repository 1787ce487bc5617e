#pragma once

#include "engine/scene/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelmo {

class TextBlock;

enum class FontWeight { Regular, Medium, Bold };
/// `Start` is left, or right for a text that reads from right to left.
enum class TextAlign { Left, Center, Right, Start };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set. Lengths are in the units of whatever it is drawn on.
struct TextStyle {
    float size = 16; ///< height of the em square
    FontWeight weight = FontWeight::Medium;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float wrapWidth = 0;   ///< 0 breaks lines only at line feeds
    float lineSpacing = 1; ///< a line is 1.25 x size x lineSpacing high, in every script
    /// Shrinks the text until it fits this box without splitting a word. An axis that is 0 sets no limit.
    Vec2 fitInto{0, 0};
    float minSize = 0; ///< shrinking stops here; 0 stands for half of `size`
    /// A text that is still too high for `fitInto` at `minSize` keeps the lines that fit, and the last of
    /// them ends in an ellipsis.
    bool ellipsis = false;

    bool operator==(const TextStyle&) const = default;
};

/// One line after wrapping, as byte offsets into the text. A line feed belongs to no line.
struct TextRange {
    size_t begin = 0;
    size_t end = 0;
};

/// A UTF-8 text in any script, broken into lines. It is laid out when first measured or drawn after a
/// change, needs no display, and is for the main thread only.
///
/// Positions are measured from the top left of the text's own block (of `Size()`), with y pointing DOWN.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style) { Set(text, style); }

    /// Costs only a comparison when nothing has changed, so it may be called every frame.
    void Set(std::string_view newText, const TextStyle& newStyle);

    const std::string& Text() const { return text; }
    const TextStyle& Style() const { return style; }

    /// The widest line by the height of all lines. An empty text is one line high.
    Vec2 Size() const;
    /// The font size after shrinking to fit.
    float FittedSize() const;
    float LineHeight() const;
    /// From the top line down.
    std::vector<TextRange> Lines() const;
    /// Characters that no installed font can draw.
    int MissingGlyphs() const;

    /// Where the block lies when it is aligned in `box` as the style says (y up, like the box).
    Rect PlaceIn(const Rect& box) const;

    /// The top of a caret that stands before the character at a byte offset. It is `LineHeight()` high.
    Vec2 CaretPosition(size_t index) const;
    /// The byte offset of the caret position nearest to a point.
    size_t IndexAt(Vec2 point) const;

    const TextBlock& Block() const;

private:
    std::string text;
    TextStyle style;
    mutable std::shared_ptr<const TextBlock> block;
};

} // namespace zelmo
