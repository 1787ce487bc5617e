#include "engine/ui/Layouts.h"

#include <algorithm>
#include <numeric>

namespace zelmo {
namespace {

/// The share of the spare room that lies before the content.
float ShareBefore(Packing packing)
{
    if (packing == Packing::Centre)
        return 0.5F;
    return packing == Packing::End ? 1 : 0;
}

float Sum(const std::vector<float>& lengths)
{
    return std::accumulate(lengths.begin(), lengths.end(), 0.0F);
}

float Widest(const std::vector<UiRect*>& items)
{
    float widest = 0;
    for (const UiRect* item : items)
        widest = std::max(widest, item->PreferredWidth());
    return widest;
}

float WidthIn(const UiRect& item, float room)
{
    return item.HasFixedWidth() || item.fitWidth ? std::min(item.PreferredWidth(), room) : room;
}

/// Gives the items that grow their shares of what `lengths` leave of `room`.
void ShareSpareRoom(const std::vector<UiRect*>& items, std::vector<float>& lengths, float room)
{
    const float spare = room - Sum(lengths);
    float shares = 0;
    for (const UiRect* item : items)
        shares += item->grow;
    for (std::size_t index = 0; spare > 0 && shares > 0 && index < items.size(); ++index)
        lengths[index] += spare * items[index]->grow / shares;
}

/// A box of a fixed height keeps it.
bool Shrinks(const UiRect& item)
{
    return item.shrinks && !item.HasFixedHeight();
}

/// Cuts the items that shrink down to one height, the largest at which the lengths fit into `room`.
void CutShrinkingToFit(const std::vector<UiRect*>& items, std::vector<float>& lengths, float room)
{
    const float excess = Sum(lengths) - room;
    std::vector<float> shrinking;
    for (std::size_t index = 0; index < items.size(); ++index)
        if (Shrinks(*items[index]))
            shrinking.push_back(lengths[index]);
    if (excess <= 0 || shrinking.empty())
        return;

    std::ranges::sort(shrinking, std::ranges::greater());
    float cap = 0;
    float tallest = 0; ///< the lengths of the tallest so far, which are cut first
    for (std::size_t count = 1; count <= shrinking.size(); ++count) {
        tallest += shrinking[count - 1];
        const float next = count < shrinking.size() ? shrinking[count] : 0;
        if (tallest - static_cast<float>(count) * next >= excess) {
            cap = (tallest - excess) / static_cast<float>(count);
            break;
        }
    }
    for (std::size_t index = 0; index < items.size(); ++index)
        if (Shrinks(*items[index]))
            lengths[index] = std::min(lengths[index], cap);
}

/// Stretches the item over the cell, except along an axis on which it has a size of its own.
void PutInCell(UiRect& item, Vec2 topLeft, Vec2 cell, Packing packing)
{
    const Vec2 size(WidthIn(item, cell.x), item.HasFixedHeight() ? item.size.y : cell.y);
    const Vec2 inset = (cell - size) * ShareBefore(packing);
    const Vec2 corner = topLeft + Vec2(inset.x, -inset.y - size.y);
    item.AssignSlot({corner, corner + size});
}

} // namespace

std::vector<UiRect*> UiLayout::Items() const
{
    std::vector<UiRect*> items = Box().Children();
    std::erase_if(items, [](const UiRect* item) { return item->floating; });
    return items;
}

float UiLayout::Gaps(std::size_t itemCount) const
{
    return itemCount > 0 ? style.spacing * static_cast<float>(itemCount - 1) : 0;
}

float ColumnLayout::PreferredWidth() const
{
    return Widest(Items()) + style.padding.Total().x;
}

float ColumnLayout::PreferredHeight(float width) const
{
    const auto items = Items();
    return Sum(Heights(items, width)) + Gaps(items.size()) + style.padding.Total().y;
}

void ColumnLayout::Arrange(const Rect& area)
{
    const auto items = Items();
    const Rect inner = style.padding.Inside(area);
    const float room = inner.Height() - Gaps(items.size());
    auto heights = Heights(items, area.Width());
    ShareSpareRoom(items, heights, room);
    CutShrinkingToFit(items, heights, room);

    float top = inner.max.y - (room - Sum(heights)) * ShareBefore(style.along);
    for (std::size_t index = 0; index < items.size(); ++index) {
        PutInCell(*items[index], {inner.min.x, top}, {inner.Width(), heights[index]}, style.across);
        top -= heights[index] + style.spacing;
    }
}

std::vector<float> ColumnLayout::Heights(const std::vector<UiRect*>& items, float width) const
{
    std::vector<float> heights;
    for (const UiRect* item : items)
        heights.push_back(item->PreferredHeight(WidthIn(*item, width - style.padding.Total().x)));
    return heights;
}

float RowLayout::PreferredWidth() const
{
    const auto items = Items();
    float width = Gaps(items.size()) + style.padding.Total().x;
    for (const UiRect* item : items)
        width += item->PreferredWidth();
    return width;
}

float RowLayout::PreferredHeight(float width) const
{
    const auto items = Items();
    const auto widths = Widths(items, width);
    float highest = 0;
    for (std::size_t index = 0; index < items.size(); ++index)
        highest = std::max(highest, items[index]->PreferredHeight(widths[index]));
    return highest + style.padding.Total().y;
}

void RowLayout::Arrange(const Rect& area)
{
    const auto items = Items();
    const auto widths = Widths(items, area.Width());
    const Rect inner = style.padding.Inside(area);

    float left = inner.min.x + (inner.Width() - Gaps(items.size()) - Sum(widths)) * ShareBefore(style.along);
    for (std::size_t index = 0; index < items.size(); ++index) {
        PutInCell(*items[index], {left, inner.max.y}, {widths[index], inner.Height()}, style.across);
        left += widths[index] + style.spacing;
    }
}

/// An item that grows starts from nothing, so that equal shares give equal widths.
std::vector<float> RowLayout::Widths(const std::vector<UiRect*>& items, float width) const
{
    const float room = width - style.padding.Total().x - Gaps(items.size());
    std::vector<float> widths;
    float yielding = 0;
    for (const UiRect* item : items) {
        widths.push_back(item->grow > 0 && !item->HasFixedWidth() ? 0 : item->PreferredWidth());
        yielding += item->HasFixedWidth() ? 0 : widths.back();
    }

    const float shortage = std::min(Sum(widths) - room, yielding);
    for (std::size_t index = 0; shortage > 0 && index < items.size(); ++index)
        if (!items[index]->HasFixedWidth())
            widths[index] *= 1 - shortage / yielding;
    ShareSpareRoom(items, widths, room);
    return widths;
}

float GridLayout::PreferredWidth() const
{
    return Widest(Items()) * static_cast<float>(columns) + Gaps(columns) + style.padding.Total().x;
}

float GridLayout::PreferredHeight(float width) const
{
    const auto heights = RowHeights(Items(), width);
    return Sum(heights) + Gaps(heights.size()) + style.padding.Total().y;
}

void GridLayout::Arrange(const Rect& area)
{
    const auto items = Items();
    const auto heights = RowHeights(items, area.Width());
    const Rect inner = style.padding.Inside(area);
    const float width = CellWidth(area.Width());

    float top =
        inner.max.y - (inner.Height() - Gaps(heights.size()) - Sum(heights)) * ShareBefore(style.along);
    for (std::size_t index = 0; index < items.size(); ++index) {
        const float left = inner.min.x + static_cast<float>(index % columns) * (width + style.spacing);
        const float height = heights[index / columns];
        PutInCell(*items[index], {left, top}, {width, height}, style.across);
        if ((index + 1) % columns == 0)
            top -= height + style.spacing;
    }
}

float GridLayout::CellWidth(float width) const
{
    return (width - style.padding.Total().x - Gaps(columns)) / static_cast<float>(columns);
}

std::vector<float> GridLayout::RowHeights(const std::vector<UiRect*>& items, float width) const
{
    std::vector<float> heights((items.size() + columns - 1) / columns);
    for (std::size_t index = 0; index < items.size(); ++index) {
        const float height = items[index]->PreferredHeight(WidthIn(*items[index], CellWidth(width)));
        heights[index / columns] = std::max(heights[index / columns], height);
    }
    return heights;
}

} // namespace zelmo
