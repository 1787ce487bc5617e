#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

/// Keeps a child of a tile upright and unmirrored, however the tile is turned and flipped.
class LockWorldRotation final : public Component {
public:
    Vec3 WorldScale{1};

    void ResetRotation();

private:
    /// Late, so that it follows this frame's step of the tile's turn.
    void OnLateUpdate() override { ResetRotation(); }
};

} // namespace zelmo
