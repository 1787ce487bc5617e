/*
 * Places, draws and hit-tests the tree of boxes on a canvas. The setters merely store fields,
 * which take effect at the next layout. A layout first runs Gather down the tree to collect
 * widgets and children and to clear old slots, then LayOut down the same tree to give each box its
 * size. Draw, WidgetAt, ToScreen and the preferred sizes read what those two left behind, so they
 * are right only after a layout.
 */
#include "engine/ui/UiRect.h"

#include "engine/draw/Graphics.h"
#include "engine/draw/Painter.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiWidget.h"

#include <ranges>

namespace zelmo {
namespace {

// Boxes that do not overlap give a min beyond the max: 0 to 10 and 20 to 30 give 20 to 10.
// VisibleScreenBounds relies on that to find nothing left.
Rect Intersection(const Rect& first, const Rect& second)
{
    return {glm::max(first.min, second.min), glm::min(first.max, second.max)};
}

} // namespace

void UiRect::OnEnable()
{
    Graphics::NoteShowing();
}

UiRect& UiRect::Of(SceneObject& object)
{
    UiRect* present = object.Get<UiRect>();
    return present ? *present : object.Add<UiRect>();
}

UiRect& UiRect::Place(Vec2 point, Vec2 offset, Vec2 boxSize)
{
    // The anchors coincide, so their span is zero and the size alone counts. In a parent of 200 by
    // 100, the top right point with offset -8, -8 and size 44, 44 covers 148 to 192 across and 48
    // to 92 up.
    anchorMin = anchorMax = alignment = point;
    position = offset;
    size = boxSize;
    fitWidth = boxSize.x == 0;
    fitHeight = boxSize.y == 0;
    floating = true;
    return *this;
}

UiRect& UiRect::Stretch(Insets insets)
{
    // The negative size is added to the full span of the anchors: insets of 10 left and 30 right
    // in a parent 200 wide leave 160, starting at 10.
    Place(anchor::BottomLeft, {insets.left, insets.bottom}, -insets.Total());
    anchorMax = anchor::TopRight;
    // Place turns fitting on for a size of 0, which is what zero insets pass. Left on, the content
    // could push the box beyond its parent.
    fitWidth = fitHeight = false;
    return *this;
}

UiRect& UiRect::DockTop(float height, Insets insets)
{
    return Dock(anchor::TopLeft, height, insets);
}

UiRect& UiRect::DockBottom(float height, Insets insets)
{
    return Dock(anchor::BottomLeft, height, insets);
}

UiRect& UiRect::Dock(Vec2 edge, float height, Insets insets)
{
    // The edge's y is 0 at the bottom and 1 at the top, so it picks either the bottom inset
    // upwards or the top inset downwards.
    Place(edge, {insets.left, Lerp(insets.bottom, -insets.top, edge.y)}, {-insets.Total().x, height});
    anchorMax.x = 1;
    fitWidth = false;
    return *this;
}

UiRect& UiRect::Sized(float width, float height)
{
    if (width > 0) {
        size.x = width;
        // Closes the span on this axis, as the size would otherwise be added to the parent's
        // width.
        anchorMin.x = anchorMax.x = alignment.x;
        fitWidth = false;
    }
    if (height > 0) {
        size.y = height;
        anchorMin.y = anchorMax.y = alignment.y;
        fitHeight = false;
    }
    return *this;
}

UiRect& UiRect::FitHeight()
{
    anchorMin.y = anchorMax.y = alignment.y;
    fitHeight = true;
    return *this;
}

UiRect& UiRect::Grow(float share)
{
    grow = share;
    return *this;
}

UiRect& UiRect::Shrink()
{
    shrinks = true;
    return *this;
}

UiRect& UiRect::Pivot(Vec2 point)
{
    pivot = point;
    return *this;
}

Vec2 UiRect::CurrentSize()
{
    LayOutCanvas();
    return laidSize;
}

Rect UiRect::ScreenBounds()
{
    LayOutCanvas();
    return ToScreen().Apply(Area());
}

std::optional<Rect> UiRect::VisibleScreenBounds()
{
    const auto* canvas = Object().GetInParents<Canvas>();
    if (!Object().IsActive() || !canvas || !canvas->IsOn() || !canvas->visible)
        return std::nullopt;

    // ScreenBounds lays the canvas out, and so has to run before the loop, which reads the widgets
    // gathered for the outer boxes.
    Rect shown = Intersection(ScreenBounds(), {Vec2(0), Screen::Size()});
    for (const UiRect* outer = Parent(); outer; outer = outer->Parent())
        if (outer->ClipsChildren())
            shown = Intersection(shown, outer->ToScreen().Apply(outer->Area()));
    return shown.Width() > 0 && shown.Height() > 0 ? std::optional(shown) : std::nullopt;
}

Affine UiRect::ToScreen() const
{
    if (const UiRect* parent = Parent())
        return parent->ToScreen() * ToParent(*parent);
    const auto* canvas = Get<Canvas>();
    return canvas ? canvas->ToScreen() : Affine();
}

UiRect* UiRect::Parent() const
{
    return Object().Parent() && !Get<Canvas>() ? &Of(*Object().Parent()) : nullptr;
}

float UiRect::PreferredWidth() const
{
    // A stretched box may have a negative size, which counts as 0 here.
    float width = std::max(size.x, 0.0F);
    if (!HasFixedWidth())
        for (const UiWidget* widget : widgets)
            width = std::max(width, widget->PreferredWidth());
    return width;
}

float UiRect::PreferredHeight(float width) const
{
    float height = std::max(size.y, 0.0F);
    if (!HasFixedHeight())
        for (const UiWidget* widget : widgets)
            height = std::max(height, widget->PreferredHeight(width));
    return height;
}

void UiRect::LayOutCanvas()
{
    if (auto* canvas = Object().GetInParents<Canvas>())
        canvas->LayOut(&Object());
}

void UiRect::Gather(const SceneObject* included)
{
    // A slot lasts for one layout. Without the reset, a box would keep its old place after its
    // parent stopped assigning one.
    slot.reset();
    widgets = Object().GetAll<UiWidget>();
    std::erase_if(widgets, [](const UiWidget* widget) { return !widget->IsEnabled(); });

    children.clear();
    for (SceneObject* child : Object().Children()) {
        // Inactive objects on the way down to the included one take part too, so that it can be
        // measured while hidden.
        const bool takesPart = child->IsActiveSelf() || (included && included->IsWithin(*child));
        if (takesPart && !child->IsDoomed() && !child->Get<Canvas>()) {
            children.push_back(&Of(*child));
            children.back()->Gather(included);
        }
    }
}

void UiRect::LayOut(Vec2 newSize)
{
    // The size comes first because Area depends on it. Arrange comes before the children because
    // their slots must be known when the loop below picks between slot and anchors.
    laidSize = glm::max(newSize, Vec2(0));
    for (UiWidget* widget : widgets)
        widget->Arrange(Area());
    for (UiRect* child : children)
        child->LayOut(child->slot ? child->slot->Size() : child->AnchoredSize(laidSize));
    for (UiWidget* widget : widgets)
        widget->FinishLayout();
}

Vec2 UiRect::AnchoredSize(Vec2 parentSize) const
{
    Vec2 anchored = (anchorMax - anchorMin) * parentSize + size;
    // Width is settled before height, since the preferred height depends on it. Fitting only
    // enlarges a box.
    if (fitWidth)
        anchored.x = std::max(anchored.x, PreferredWidth());
    if (fitHeight)
        anchored.y = std::max(anchored.y, PreferredHeight(anchored.x));
    return anchored;
}

Affine UiRect::ToParent(const UiRect& parent) const
{
    const Vec2 anchorPoint = parent.Area().min + glm::mix(anchorMin, anchorMax, alignment) * parent.laidSize;
    const Vec2 corner = slot ? slot->min : anchorPoint - alignment * laidSize;
    // The origin is the pivot, as in Area, so scaling and turning leave that point in place. The
    // offset and local position are added to a slot as well.
    const Vec2 origin = corner + pivot * laidSize + position + Vec2(Object().LocalPosition());
    return Affine::Translation(origin) * Affine::Rotation(Object().LocalAngle()) *
           Affine::Scaling(Vec2(Object().Scale()));
}

bool UiRect::ClipsChildren() const
{
    return std::ranges::any_of(widgets, &UiWidget::ClipsChildren);
}

void UiRect::Draw(Painter& painter)
{
    // All looks are applied before anything is drawn, so a look from a later widget also covers
    // the earlier ones.
    for (const UiWidget* widget : widgets)
        widget->ApplyLook(painter, Area());
    for (UiWidget* widget : widgets)
        widget->Draw(painter, Area());

    // Comes after the widgets' own Draw, so that this box's clipping applies to the children and
    // to DrawOverChildren.
    if (ClipsChildren())
        painter.ClipTo(Area());
    for (UiRect* child : children) {
        if (const Affine toThis = child->ToParent(*this); !toThis.IsFlat()) {
            const Painter::Scope scope(painter);
            painter.Transform(toThis);
            child->Draw(painter);
        }
    }

    for (UiWidget* widget : widgets)
        widget->DrawOverChildren(painter, Area());
}

UiWidget* UiRect::WidgetAt(Vec2 point) const
{
    const bool inside = Area().Contains(point);
    if (!inside && ClipsChildren())
        return nullptr;

    // Runs against the drawing order, so what is painted last is hit first. A child that sticks
    // out of this box can still be hit unless the box clips.
    for (const UiRect* child : children | std::views::reverse) {
        const Affine toThis = child->ToParent(*this);
        if (UiWidget* hit = toThis.IsFlat() ? nullptr : child->WidgetAt(toThis.Inverse().Apply(point)))
            return hit;
    }
    for (UiWidget* widget : widgets | std::views::reverse)
        if (inside && widget->TakesTouches())
            return widget;
    return nullptr;
}

} // namespace zelmo
