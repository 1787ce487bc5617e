#pragma once

#include "engine/ui/UiRect.h"

namespace zelmo {

/// A component that takes part in a `Canvas`: it shows something in its object's box, arranges the children
/// or takes touches. One object may have several, which are drawn in the order added.
class UiWidget : public Component {
public:
    UiRect& Box() const { return UiRect::Of(Object()); }

    /// The room that it would like to have.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }
    /// Called with the box's own area, before and after the children are laid out.
    virtual void Arrange(const Rect& /*area*/) {}
    virtual void FinishLayout() {}

    /// Changes how the object and all its descendants are painted.
    virtual void ApplyLook(Painter&, const Rect& /*area*/) const {}
    virtual void Draw(Painter&, const Rect& /*area*/) {}
    virtual void DrawOverChildren(Painter&, const Rect& /*area*/) {}

    virtual bool ClipsChildren() const { return false; }
    /// Whether a touch on the box stops here.
    virtual bool TakesTouches() const { return false; }
};

/// Swallows the touches on its box, so that they reach neither the widgets behind it nor the game.
class TouchShield final : public UiWidget {
public:
    bool TakesTouches() const override { return true; }
};

/// Fades an object together with its descendants. They take touches whatever the opacity.
class UiGroup final : public UiWidget {
public:
    float opacity = 1;

    void ApplyLook(Painter& painter, const Rect& area) const override;
};

/// Hides whatever of the descendants lies outside the box, from touches too.
class UiMask final : public UiWidget {
public:
    bool ClipsChildren() const override { return true; }
};

} // namespace zelmo
