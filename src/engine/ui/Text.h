#pragma once

#include "engine/draw/Painter.h"
#include "engine/draw/TextLayout.h"
#include "engine/ui/UiWidget.h"

namespace zelmo {

/// Shows a text in its box, in any script. A change shows by itself. Touches pass through it.
class Text final : public UiWidget {
public:
    std::string text;
    float size = 16;
    Color color = Black;
    FontWeight weight = FontWeight::Medium;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    bool wrap = true;
    bool shrinkToFit = true;
    float minSize = 0; ///< shrinking stops here; 0 stands for half of `size`
    /// With `shrinkToFit`: a text that is too long for its box even at `minSize` is cut after the last line
    /// that fits, which ends in an ellipsis. Then it does not count as sticking out.
    bool ellipsis = false;
    TextOutline outline;

    Text() = default;
    Text(std::string text, float size, Color color = Black) : text(std::move(text)), size(size), color(color)
    {
    }

    /// The lines into which the box breaks the text as it is now, as byte offsets.
    std::vector<TextRange> WrappedLines();
    /// Whether it sticks out of its box, even after shrinking.
    bool Overflows();
    /// The size at which it is drawn in its box, after any shrinking.
    float ShownSize();

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(Painter& painter, const Rect& area) override;

private:
    TextStyle StyleFor(float width) const;
    const TextLayout& Unwrapped() const;
    const TextLayout& AtFullSize(float width) const;
    const TextLayout& SetIn(Vec2 box);

    /// One for each question that a layout asks, so that none is set anew while nothing changes.
    mutable TextLayout unwrapped;
    mutable TextLayout wrapped;
    TextLayout shrunk;
};

} // namespace zelmo
