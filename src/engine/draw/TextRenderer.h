#pragma once

#include "engine/draw/Painter.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/TextLayout.h"

namespace zelmo {

/// Shows a text in the world, in any script. Lengths are world units, and a change shows by itself.
class TextRenderer final : public Renderer {
public:
    std::string text;
    /// The two alignments also say which point of the text lies on the object.
    TextStyle style{.size = 0.3F,
                    .weight = FontWeight::Bold,
                    .align = TextAlign::Center,
                    .verticalAlign = VerticalAlign::Middle};
    TextOutline outline; ///< it fades with `color`, but keeps its own hue

    TextRenderer() = default;
    TextRenderer(std::string text, float size, Color color = White);

    const TextLayout& Layout() const;
    /// Whether it sticks out of the box that its style fits it into, even after shrinking. A text without a
    /// box never does.
    bool Overflows() const;

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    Color Tint() const override;

    mutable TextLayout layout;
};

} // namespace zelmo
