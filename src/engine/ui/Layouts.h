#pragma once

#include "engine/ui/UiWidget.h"

namespace zelmo {

/// Towards the top or left, the middle, or the bottom or right.
enum class Packing { Start, Centre, End };

struct LayoutStyle {
    float spacing = 0;
    Insets padding{};
    Packing along = Packing::Start;   ///< where the children go when there is room to spare
    Packing across = Packing::Centre; ///< where a child of fixed size goes; the others are stretched
};

/// Places the active children that are not floating, and tells its own box how much room they need.
class UiLayout : public UiWidget {
public:
    LayoutStyle style;

    explicit UiLayout(LayoutStyle style = {}) : style(style) {}

protected:
    std::vector<UiRect*> Items() const;
    float Gaps(std::size_t itemCount) const;
};

/// From the top down. Each child is as high as it prefers; those that `grow` share what is left. When room is
/// short, the children that `shrinks` are cut to one height, as high as lets the others keep theirs.
class ColumnLayout final : public UiLayout {
public:
    using UiLayout::UiLayout;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange(const Rect& area) override;

private:
    std::vector<float> Heights(const std::vector<UiRect*>& items, float width) const;
};

/// From left to right. Each child is as wide as it prefers; those that `grow` share what is left. When room
/// is short, the children without a fixed width give way.
class RowLayout final : public UiLayout {
public:
    using UiLayout::UiLayout;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange(const Rect& area) override;

private:
    std::vector<float> Widths(const std::vector<UiRect*>& items, float width) const;
};

/// Rows of equally wide cells, each row as high as its highest child.
class GridLayout final : public UiLayout {
public:
    std::size_t columns;

    explicit GridLayout(std::size_t columns, LayoutStyle style = {}) : UiLayout(style), columns(columns) {}

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange(const Rect& area) override;

private:
    float CellWidth(float width) const;
    std::vector<float> RowHeights(const std::vector<UiRect*>& items, float width) const;
};

} // namespace zelmo
