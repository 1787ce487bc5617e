#pragma once

#include "engine/input/FingerTrail.h"
#include "engine/ui/UiWidget.h"

namespace zelmo {

enum class ScrollAxis { Vertical, Horizontal };

/// Shows part of a larger content, which is dragged, flung or moved with the wheel. Views may be nested: a
/// drag goes to the innermost one that can move that way.
class ScrollView final : public UiWidget {
public:
    Color indicatorColor = Black.WithAlpha(0.25F);

    /// `content` is a child or a deeper descendant. It is at least as large as its parent, and grows along
    /// the axis to hold what its layout needs.
    explicit ScrollView(SceneObject& content, ScrollAxis axis = ScrollAxis::Vertical);

    SceneObject& Content() const { return content->Object(); }
    ScrollAxis Axis() const { return axis; }

    /// How far the content is scrolled from its top or left end, in canvas units.
    float Offset() const { return offset; }
    void ScrollTo(float newOffset);
    /// Glides just far enough to show a descendant.
    void Reveal(SceneObject& descendant);
    /// Whether the content has room to move that way.
    bool CanMove(Vec2 way) const { return glm::dot(way, Direction()) > 0 ? offset < range : offset > 0; }
    bool IsMoving() const { return dragging || speed != 0 || destination; }

    bool TakesTouches() const override { return true; }
    bool ClipsChildren() const override { return true; }
    void FinishLayout() override;
    void DrawOverChildren(Painter& painter, const Rect& area) override;

private:
    friend class UiInput;

    void OnUpdate() override;
    void OnDisable() override;

    void BeginDrag(Vec2 pixel);
    void Drag(Vec2 pixel);
    void EndDrag(bool fling);
    /// Stops it, and says whether it was moving so fast that the touch was meant for that alone.
    bool Catch();
    /// Says whether there was room to move.
    bool TurnWheel(float notches);
    bool CanScroll() const { return range >= 1; }

    void GlideTo(float newOffset);
    void Coast(float seconds);
    void Glide(float seconds);
    void MoveTo(float newOffset);
    /// The way that the content moves as the offset grows.
    Vec2 Direction() const;

    Ref<UiRect> content;
    ScrollAxis axis;
    float offset = 0;
    float range = 0;
    float speed = 0;
    std::optional<float> destination;
    bool dragging = false;
    Vec2 finger{0}; ///< in the box's coordinates
    FingerTrail trail;
};

} // namespace zelmo
