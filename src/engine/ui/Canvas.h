#pragma once

#include "engine/draw/Renderer.h"
#include "engine/ui/UiRect.h"

namespace zelmo {

/// How the units of a screen canvas follow the screen's size.
enum class CanvasScaling {
    Fit, ///< all of the reference size shows
    MatchWidth,
    MatchHeight,
    Pixels, ///< a unit is a pixel
};

/// The root of a tree of widgets. It covers the screen, over all cameras and by `order`. With `screenOverlay`
/// off it lies in the world like any renderer, `referenceSize` large and centred on its object.
///
/// It is laid out whenever it is drawn, touched or measured, and costs nothing otherwise.
class Canvas final : public Renderer {
public:
    Vec2 referenceSize;
    CanvasScaling scaling = CanvasScaling::Fit;
    /// Objects of its tree that it shows later. While one is hidden, what it would show is made ahead, once
    /// in the canvas's life, at the scale at which it would show: its sprites are rasterised off the main
    /// thread and kept, so that its first showing, in this scene or a later one, only places them; its
    /// texts, which are rasterised on the main thread, are placed, one object a frame.
    std::vector<Ref<SceneObject>> foreseen;

    explicit Canvas(Vec2 referenceSize = {1280, 720});

    /// Those that are switched on and visible, the front-most first.
    static std::vector<Canvas*> FrontToBack();

    /// In canvas units.
    Vec2 Size() const;
    /// From canvas units, whose origin is the centre, to screen pixels.
    Affine ToScreen() const;

    /// Inactive objects are left out, except on the way to `included`.
    void LayOut(const SceneObject* included = nullptr);
    /// The front-most widget that takes a touch at this pixel, or null.
    UiWidget* WidgetAt(Vec2 pixel);

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    float PixelsPerUnit() const;
    /// One a frame, from the second frame that draws the canvas on, in frames that show nothing new.
    void ForeseeHidden(Painter& painter);

    bool drawnBefore = false; ///< outside a rehearsal
    size_t nextForeseen = 0;
    bool rehearsed = false; ///< in this frame, before it is drawn

    Roster<Canvas> canvases;
};

} // namespace zelmo
