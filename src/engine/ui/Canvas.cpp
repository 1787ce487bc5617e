/*
 * Lays out a tree of widgets and draws it, either over the screen or in the world, and finds the
 * widget under a pixel. ToScreen links both uses: drawing applies it for a screen canvas, and
 * touches go through its inverse. Hidden objects are prepared one at a time just before the normal
 * drawing.
 */
#include "engine/ui/Canvas.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/platform/Screen.h"

#include <ranges>
#include <tuple>
#include <utility>

namespace zelmo {

Canvas::Canvas(Vec2 referenceSize) : referenceSize(referenceSize)
{
    screenOverlay = true;
}

std::vector<Canvas*> Canvas::FrontToBack()
{
    std::vector<Canvas*> shown;
    for (const auto& [number, canvas] : Roster<Canvas>::Members())
        if (canvas->visible && !canvas->IsDoomed())
            shown.push_back(canvas);

    // Sorts back to front and then reverses, so among equals the later member comes out in front.
    // Screen canvases lead, as true sorts after false; in the world a z of 2 comes before a z of
    // 5.
    std::ranges::stable_sort(shown, {}, [](const Canvas* canvas) {
        const float nearness = canvas->screenOverlay ? 0 : -canvas->Object().Position().z;
        return std::tuple(canvas->screenOverlay, canvas->sortingLayer, canvas->order, nearness);
    });
    std::ranges::reverse(shown);
    return shown;
}

Vec2 Canvas::Size() const
{
    return screenOverlay ? Screen::Size() / PixelsPerUnit() : referenceSize;
}

Affine Canvas::ToScreen() const
{
    if (screenOverlay)
        return Affine::Translation(Screen::Size() / 2.0F) * Affine::Scaling(Vec2(PixelsPerUnit()));

    for (const Camera* camera : Camera::All())
        if (!camera->target && camera->Sees(Object().layer))
            return camera->WorldToPixels() * LocalToWorld();
    // No camera shows it: the flat transform makes WidgetAt find nothing instead of inverting it.
    return Affine::Scaling(Vec2(0));
}

void Canvas::LayOut(const SceneObject* included)
{
    UiRect& root = UiRect::Of(Object());
    root.Gather(included);
    root.LayOut(Size());
}

UiWidget* Canvas::WidgetAt(Vec2 pixel)
{
    const Affine toScreen = ToScreen();
    if (toScreen.IsFlat())
        return nullptr;
    LayOut();
    return UiRect::Of(Object()).WidgetAt(toScreen.Inverse().Apply(pixel));
}

Rect Canvas::LocalBounds() const
{
    return screenOverlay ? Rect{Vec2(0), Screen::Size()} : Rect::Around(Vec2(0), referenceSize);
}

void Canvas::Draw(Painter& painter)
{
    const Painter::Scope scope(painter);
    if (screenOverlay)
        painter.Transform(ToScreen());
    // Goes before the layout, because it may lay out a hidden object, which the plain layout then
    // leaves out again.
    ForeseeHidden(painter);
    LayOut();
    UiRect::Of(Object()).Draw(painter);
}

void Canvas::ForeseeHidden(Painter& painter)
{
    if (painter.IsRehearsal()) {
        rehearsed = true;
        return;
    }
    // The first frame drawn, and one that shows something new, waits for what it shows. (Only a canvas over
    // the screen is rehearsed when something new shows in it.)
    if (nextForeseen >= foreseen.size() || std::exchange(rehearsed, false) ||
        !std::exchange(drawnBefore, true))
        return;
    // The index moves on even if the entry is null or already active, so each entry gets one turn.
    if (SceneObject* object = foreseen[nextForeseen++]; object && !object->IsActive()) {
        LayOut(object);
        // The transforms are applied from the canvas down, as drawing applies them.
        std::vector<Affine> toParents;
        const UiRect* rect = &UiRect::Of(*object);
        for (const UiRect* parent = rect->Parent(); parent; rect = parent, parent = parent->Parent())
            toParents.push_back(rect->ToParent(*parent));
        const Painter::Scope scope(painter);
        painter.ForeseeOnly();
        for (const Affine& toParent : toParents | std::views::reverse)
            painter.Transform(toParent);
        UiRect::Of(*object).Draw(painter);
    }
}

void Canvas::OnEnable()
{
    Renderer::OnEnable();
    canvases.Join(*this);
}

void Canvas::OnDisable()
{
    Renderer::OnDisable();
    canvases.Leave();
}

// A screen of 1920 by 1440 with a reference of 1280 by 720 has ratios 1.5 and 2: Fit and
// MatchWidth give 1.5, MatchHeight gives 2.
float Canvas::PixelsPerUnit() const
{
    const Vec2 ratio = Screen::Size() / referenceSize;
    switch (scaling) {
    case CanvasScaling::Fit:
        return std::min(ratio.x, ratio.y);
    case CanvasScaling::MatchWidth:
        return ratio.x;
    case CanvasScaling::MatchHeight:
        return ratio.y;
    case CanvasScaling::Pixels:
        break;
    }
    return 1;
}

} // namespace zelmo
