#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

class Camera;

/// Moves and zooms the camera to show all children of `board`, leaving room for the buttons on the left.
void FrameBoard(Camera& camera, const SceneObject& board, float leastHalfHeight);

/// Stretches the sprite on its object, which lies below a camera, to fill that camera's view.
class FitSpriteToScreen final : public Component {
public:
    void FitToScreen(const Camera& camera);
};

} // namespace zelmo
