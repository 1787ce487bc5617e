#include "shell/common/GameCardLayout.h"

namespace zelmo {
namespace {

Vec2 SizeOf(const UiRect& item)
{
    const float width = item.PreferredWidth();
    return {width, item.PreferredHeight(width)};
}

} // namespace

GameCardLayout::CardItems GameCardLayout::Split() const
{
    const auto items = Items();
    CardItems card;
    card.picture = items.size() > 0 ? items[0] : nullptr;
    card.texts = items.size() > 1 ? items[1] : nullptr;
    if (items.size() > 2)
        card.ends.assign(items.begin() + 2, items.end());
    return card;
}

Vec2 GameCardLayout::EndRoom(const CardItems& card) const
{
    Vec2 largest{0};
    for (const UiRect* end : card.ends)
        largest = glm::max(largest, SizeOf(*end));
    return card.ends.empty() ? largest : largest + Vec2(endMargin, 2 * endMargin);
}

float GameCardLayout::TextsWidth(const CardItems& card, float width) const
{
    return width - EndRoom(card).x;
}

float GameCardLayout::PreferredWidth() const
{
    const CardItems card = Split();
    const float picture = card.picture ? card.picture->PreferredWidth() : 0;
    const float texts = card.texts ? card.texts->PreferredWidth() : 0;
    return std::max(picture, texts + EndRoom(card).x);
}

float GameCardLayout::PreferredHeight(float width) const
{
    const CardItems card = Split();
    const float picture = card.picture ? card.picture->PreferredHeight(width) : 0;
    const float texts = card.texts ? card.texts->PreferredHeight(TextsWidth(card, width)) : 0;
    return picture + std::max(texts, EndRoom(card).y);
}

void GameCardLayout::Arrange(const Rect& area)
{
    const CardItems card = Split();
    float top = area.max.y;
    if (card.picture) {
        const float width = std::min(card.picture->PreferredWidth(), area.Width());
        const Vec2 size(width, card.picture->PreferredHeight(width));
        const float left = area.Centre().x - size.x / 2;
        card.picture->AssignSlot({{left, top - size.y}, {left + size.x, top}});
        top -= size.y;
    }
    const float textsWidth = TextsWidth(card, area.Width());
    if (card.texts)
        card.texts->AssignSlot({{area.min.x, area.min.y}, {area.min.x + textsWidth, top}});
    const float middle = (area.min.y + top) / 2;
    const float right = area.max.x - endMargin;
    for (UiRect* end : card.ends) {
        const Vec2 size = SizeOf(*end);
        end->AssignSlot({{right - size.x, middle - size.y / 2}, {right, middle + size.y / 2}});
    }
}

} // namespace zelmo
