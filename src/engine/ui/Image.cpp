/*
 * Measures and draws a sprite or, without one, a plain rectangle. The preferred sizes come from
 * the sprite's pixels and keep its aspect, while drawing fits it into whatever area the layout
 * gave. The foreseen sprite is placed by the same rule as the shown one, so it is prepared at the
 * size it will have.
 */
#include "engine/ui/Image.h"

namespace zelmo {

float Image::PreferredWidth() const
{
    if (!sprite || sprite.IsSliced())
        return 0;
    const Vec2 drawn = sprite.PixelSize();
    return Box().HasFixedHeight() ? Box().size.y * drawn.x / drawn.y : drawn.x;
}

// A sprite of 200 by 100 offered a width of 300 stays 200 wide and asks for 100, but with a fixed
// width it asks for 150.
float Image::PreferredHeight(float width) const
{
    if (!sprite || sprite.IsSliced())
        return 0;
    const Vec2 drawn = sprite.PixelSize();
    return (Box().HasFixedWidth() ? width : std::min(width, drawn.x)) * drawn.y / drawn.x;
}

void Image::Draw(Painter& painter, const Rect& area)
{
    if (sprite)
        DrawSprite(painter, area);
    else if (plain)
        DrawRectangle(painter, FilledPart(area));
    if (foreseen)
        painter.Foresee(foreseen, PlaceOf(foreseen, area));
}

void Image::DrawSprite(Painter& painter, const Rect& area) const
{
    if (sprite.IsSliced()) {
        painter.DrawSliced(sprite, FilledPart(area), color);
        return;
    }

    const Rect place = PlaceOf(sprite, area);
    if (fillAmount >= 1)
        painter.DrawSprite(sprite, place, color);
    else
        painter.DrawFilled(sprite, place, fillFrom, Clamp01(fillAmount), color);
}

// With its aspect kept, a sprite of 200 by 100 in a square of 100 shows as 100 by 50, centred.
Rect Image::PlaceOf(const Sprite& shown, const Rect& area) const
{
    const Vec2 ratio = area.Size() / shown.PixelSize();
    const Vec2 size = keepAspect ? shown.PixelSize() * std::min(ratio.x, ratio.y) : area.Size();
    return Rect::Around(area.Centre(), size);
}

void Image::DrawRectangle(Painter& painter, const Rect& area) const
{
    if (area.Width() <= 0 || area.Height() <= 0)
        return;
    if (shadow.blur > 0)
        painter.DrawShadow(Rect::Around(area.Centre() + shadow.offset, area.Size()), radius, shadow.blur,
                           shadow.color);
    if (radius > 0)
        painter.FillRounded(area, radius, color);
    else
        painter.FillRect(area, color);
    if (border.width > 0)
        painter.StrokeRounded(area, radius, border.width, border.color);
}

// Cuts the missing part off the side opposite to `fillFrom`: 0.25 from the left of a width of 200
// takes 150 off the right. Other directions leave the area whole.
Rect Image::FilledPart(Rect area) const
{
    const Vec2 missing = area.Size() * (1 - Clamp01(fillAmount));
    if (fillFrom == FillFrom::Left)
        area.max.x -= missing.x;
    else if (fillFrom == FillFrom::Right)
        area.min.x += missing.x;
    else if (fillFrom == FillFrom::Bottom)
        area.max.y -= missing.y;
    else if (fillFrom == FillFrom::Top)
        area.min.y += missing.y;
    return area;
}

} // namespace zelmo
