#pragma once

/// A second camera draws the droplets as soft blobs into a picture, and a quad shows that picture with a hard
/// edge, so that blobs which touch become one liquid. The two are siblings that move with the main camera.

#include "engine/scene/Component.h"

namespace zelmo {

/// Keeps the camera on its object, and its sibling "WaterCompositor", at the main camera's size.
class WaterCamera final : public Component {
    void OnCreate() override;

    void MatchMainCamera();
};

/// Makes the mesh on its object a quad that covers the main camera's view. It shows its picture mirrored.
class WaterCompositor final : public Component {
public:
    static constexpr float Aspect = 2;

    void Refresh();

private:
    void OnStart() override;
};

} // namespace zelmo
