#pragma once

/// Components that fit something to the screen or to the root canvas, once, when they start. Without a root
/// canvas or a main camera they do nothing.

#include "engine/scene/Component.h"

namespace zelmo {

class Canvas;

/// The first canvas of the scene that has no parent, or null.
Canvas* RootCanvas();

/// Makes the root canvas scale with the screen's height, and removes its own object.
class AutoAddCanvasScaler final : public Component {
public:
    Vec2 ReferenceResolution{1280, 720};

private:
    void OnStart() override;
};

/// Moves its object onto the root canvas, where its box spans its anchors exactly.
class AutoAttachToCanvas final : public Component {
    void OnStart() override;
};

/// Makes its object fill the root canvas, behind everything else there.
class AutoCanvasImageScaler final : public Component {
    void OnStart() override;
};

/// Scales its object so that a unit square covers the main camera's view.
class FitToScreen final : public Component {
    void OnStart() override;
};

} // namespace zelmo
