#pragma once

#include "engine/draw/Mesh.h"
#include "engine/draw/RenderTarget.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"

#include <memory>
#include <optional>

namespace zelmo {

/// Shows a mesh, which may be rewritten at any time: plainly coloured, with a sprite, or with a camera's
/// picture.
class MeshRenderer final : public Renderer {
public:
    Mesh mesh;
    Sprite sprite;
    std::shared_ptr<RenderTarget> target; ///< shown in place of the sprite
    std::optional<Threshold> threshold;   ///< applies to the target's picture

    Rect LocalBounds() const override { return mesh.Bounds(); }
    void Draw(Painter& painter) override;
};

} // namespace zelmo
