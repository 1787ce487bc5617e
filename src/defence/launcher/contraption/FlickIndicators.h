#pragma once

/// What the contraption shows of a flick. Each is a child of it, with a sprite.

#include "engine/scene/Component.h"

namespace zelmo {

class LineRenderer;
class SpriteClips;

/// Shows the direction and strength of the last throw.
class TrajectoryArrow final : public Component {
public:
    void LookAt(Vec2 target, Vec2 origin);
    /// From 0, short and pale, to 1, long and red.
    void SetStrength(float strength);
};

/// Plays its clip "red" while the balloon cannot be flicked, and is hidden otherwise.
class FlickIndicator_LockoutTimer final : public Component {
    void OnCreate() override;

    void handleFlickUpdate(bool allowed, bool loaded);

    Ref<SpriteClips> sprite;
};

/// Draws the hose along its parent's line, at a width of its own.
class TetherHose final : public Component {
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<LineRenderer> tether;
    Ref<LineRenderer> hose;
};

} // namespace zelmo
