#pragma once

#include "engine/draw/Painter.h"
#include "engine/ui/UiWidget.h"

namespace zelmo {

/// Fills its box with a sprite (nine-sliced if it has borders) or with a plain rounded rectangle. Touches
/// pass through it.
class Image final : public UiWidget {
public:
    struct Border {
        float width = 0;
        Color color = Black;
    };

    struct Shadow {
        float blur = 0; ///< 0 for none
        Vec2 offset{0};
        Color color = Black.WithAlpha(0.2F);
    };

    Sprite sprite;
    Color color = White;
    bool keepAspect = true; ///< fits an unsliced sprite into the box without stretching it
    float fillAmount = 1;   ///< the part that shows; only a sprite can be filled radially
    FillFrom fillFrom = FillFrom::Left;
    /// A sprite that a later scene shows in a box of this size, kept to its aspect as this one's is: it is
    /// rasterised ahead, off the main thread, so that its first showing does not wait for it.
    Sprite foreseen;

    /// These three are for the plain rectangle.
    float radius = 0;
    Border border;
    Shadow shadow;

    Image() = default;
    /// It shows nothing while it has no sprite.
    explicit Image(Sprite sprite, Color color = White) : sprite(std::move(sprite)), color(color), plain(false)
    {
    }
    explicit Image(Color color, float radius = 0) : color(color), radius(radius) {}

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(Painter& painter, const Rect& area) override;

private:
    void DrawSprite(Painter& painter, const Rect& area) const;
    /// Where an unsliced sprite shows in the area.
    Rect PlaceOf(const Sprite& shown, const Rect& area) const;
    void DrawRectangle(Painter& painter, const Rect& area) const;
    Rect FilledPart(Rect area) const;

    bool plain = true;
};

} // namespace zelmo
