#pragma once

#include "engine/draw/Affine.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace zelmo {

class Canvas;
class Painter;
class UiWidget;

/// Points of a box, in fractions from its bottom left.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5F, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5F};
inline constexpr Vec2 Centre{0.5F, 0.5F};
inline constexpr Vec2 Right{1, 0.5F};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5F, 0};
inline constexpr Vec2 BottomRight{1, 0};
} // namespace anchor

/// Distances from the edges of a box inwards.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float x, float y = 0) { return {x, y, x, y}; }

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
};

/// The box of an object on a `Canvas`, in canvas units with y up. Every object there has one: by default it
/// fills its parent, or takes the place that the parent's row, column or grid gives it.
///
/// The object's own scale, angle and local position apply on top and disturb no neighbour, so tween those.
/// Children are drawn over their parent, and later siblings over earlier ones.
class UiRect final : public Component {
public:
    Vec2 anchorMin{0}; ///< fractions of the parent; the box stretches with what lies between the two
    Vec2 anchorMax{1};
    Vec2 size{0};                    ///< added to the span of the anchors; in a layout, 0 leaves it open
    Vec2 alignment = anchor::Centre; ///< the point of the box that lies on the same point of that span
    Vec2 position{0};                ///< moves the box from there
    Vec2 pivot = anchor::Centre;     ///< what it scales and turns about
    bool fitWidth = false;           ///< grows to hold its content
    bool fitHeight = false;
    float grow = 0;        ///< its share of the spare room in a row or column
    bool shrinks = false;  ///< gives way in a column that is too short, unless its height is fixed
    bool floating = false; ///< keeps to its anchors although the parent has a layout

    /// The object's box, which is added if need be.
    static UiRect& Of(SceneObject& object);

    /// Puts a point of the box on the same point of the parent: `Place(anchor::TopRight, {-8, -8}, {44,
    /// 44})`. A width or height of 0 fits the content. This and the next three take the box out of any
    /// layout.
    UiRect& Place(Vec2 point, Vec2 offset = {}, Vec2 boxSize = {});
    UiRect& Stretch(Insets insets = {});
    /// Spans the parent's width along that edge. A height of 0 fits the content.
    UiRect& DockTop(float height, Insets insets = {});
    UiRect& DockBottom(float height, Insets insets = {});

    /// Fixes the size within a layout, or centres a box of that size outside one. 0 leaves an axis open.
    UiRect& Sized(float width, float height);
    UiRect& FitHeight();
    UiRect& Grow(float share = 1);
    UiRect& Shrink();
    UiRect& Pivot(Vec2 point);

    /// These three lay the canvas out first, so they are right at any time, also for an inactive object.
    Vec2 CurrentSize();
    /// The upright box around it, in screen pixels.
    Rect ScreenBounds();
    /// The part of that which the screen and the scroll views around it let show; none when it is hidden.
    std::optional<Rect> VisibleScreenBounds();

    /// The rest is for widgets and layouts, and tells of the latest layout.
    ///
    /// The box in its own coordinates, whose origin is the pivot.
    Rect Area() const { return {-pivot * laidSize, (1.0F - pivot) * laidSize}; }
    Affine ToScreen() const;
    Vec2 FromScreen(Vec2 pixel) const { return ToScreen().Inverse().Apply(pixel); }
    UiRect* Parent() const;
    const std::vector<UiRect*>& Children() const { return children; }

    /// `size` where that is fixed, and otherwise what the widgets on the object need.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    bool HasFixedWidth() const { return size.x > 0 && !fitWidth; }
    bool HasFixedHeight() const { return size.y > 0 && !fitHeight; }
    /// Gives the box its place, in the parent's coordinates.
    void AssignSlot(const Rect& place) { slot = place; }

private:
    friend class Canvas;

    void OnEnable() override;

    UiRect& Dock(Vec2 edge, float height, Insets insets);
    void LayOutCanvas();
    void Gather(const SceneObject* included);
    void LayOut(Vec2 newSize);
    Vec2 AnchoredSize(Vec2 parentSize) const;
    Affine ToParent(const UiRect& parent) const;
    bool ClipsChildren() const;
    void Draw(Painter& painter);
    UiWidget* WidgetAt(Vec2 point) const;

    Vec2 laidSize{0};
    std::optional<Rect> slot;
    /// Gathered by each layout, and used only straight after it.
    std::vector<UiWidget*> widgets;
    std::vector<UiRect*> children;
};

} // namespace zelmo
