#pragma once

#include "engine/ui/UiWidget.h"

namespace zelmo {

/// A widget that is worked by tapping its box. Its pressed and disabled looks cover its descendants too, and
/// it answers at any time scale.
class UiControl : public UiWidget {
public:
    bool interactable = true; ///< when off, it still swallows touches
    Color pressedTint{0.86F, 0.86F, 0.9F, 1};
    float pressedScale = 0.96F;
    Color disabledTint = White.WithAlpha(0.45F);

    /// A finger went down on it and is still there.
    bool IsPressed() const { return pressed; }

    bool TakesTouches() const override { return true; }
    void ApplyLook(Painter& painter, const Rect& area) const override;

protected:
    /// The finger came up at this point of the box.
    virtual void Tapped(Vec2 point) = 0;

private:
    friend class UiInput;

    void SetPressed(bool down);
    /// 1 while pressed, easing back to 0 afterwards.
    float PressDepth() const;

    bool pressed = false;
    std::optional<float> releasedAt;
};

} // namespace zelmo
