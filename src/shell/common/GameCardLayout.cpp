#include "shell/common/GameCardLayout.h"

namespace zelmo {
namespace {

Vec2 SizeOf(const UiRect& item)
{
    const float width = item.PreferredWidth();
    return {width, item.PreferredHeight(width)};
}

} // namespace

GameCardLayout::Parts GameCardLayout::Split() const
{
    const auto items = Items();
    Parts parts;
    parts.picture = items.size() > 0 ? items[0] : nullptr;
    parts.texts = items.size() > 1 ? items[1] : nullptr;
    if (items.size() > 2)
        parts.ends.assign(items.begin() + 2, items.end());
    return parts;
}

Vec2 GameCardLayout::EndRoom(const Parts& parts) const
{
    Vec2 largest{0};
    for (const UiRect* end : parts.ends)
        largest = glm::max(largest, SizeOf(*end));
    return parts.ends.empty() ? largest : largest + Vec2(endMargin, 2 * endMargin);
}

float GameCardLayout::TextsWidth(const Parts& parts, float width) const
{
    return width - EndRoom(parts).x;
}

float GameCardLayout::PreferredWidth() const
{
    const Parts parts = Split();
    const float picture = parts.picture ? parts.picture->PreferredWidth() : 0;
    const float texts = parts.texts ? parts.texts->PreferredWidth() : 0;
    return std::max(picture, texts + EndRoom(parts).x);
}

float GameCardLayout::PreferredHeight(float width) const
{
    const Parts parts = Split();
    const float picture = parts.picture ? parts.picture->PreferredHeight(width) : 0;
    const float texts = parts.texts ? parts.texts->PreferredHeight(TextsWidth(parts, width)) : 0;
    return picture + std::max(texts, EndRoom(parts).y);
}

void GameCardLayout::Arrange(const Rect& area)
{
    const Parts parts = Split();
    float top = area.max.y;
    if (parts.picture) {
        const float width = std::min(parts.picture->PreferredWidth(), area.Width());
        const Vec2 size(width, parts.picture->PreferredHeight(width));
        const float left = area.Centre().x - size.x / 2;
        parts.picture->AssignSlot({{left, top - size.y}, {left + size.x, top}});
        top -= size.y;
    }
    const float textsWidth = TextsWidth(parts, area.Width());
    if (parts.texts)
        parts.texts->AssignSlot({{area.min.x, area.min.y}, {area.min.x + textsWidth, top}});
    const float middle = (area.min.y + top) / 2;
    const float right = area.max.x - endMargin;
    for (UiRect* end : parts.ends) {
        const Vec2 size = SizeOf(*end);
        end->AssignSlot({{right - size.x, middle - size.y / 2}, {right, middle + size.y / 2}});
    }
}

} // namespace zelmo
