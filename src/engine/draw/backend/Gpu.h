#pragma once

#include "engine/draw/RenderTarget.h"
#include "engine/draw/backend/Atlas.h"
#include "engine/platform/backend/Batcher.h"

#include <map>

namespace zelmo {

/// Everything that lives in the OpenGL context.
class Gpu {
public:
    /// What a camera has drawn into a render target.
    struct TargetPicture {
        std::unique_ptr<Framebuffer> framebuffer;
        Rect content; ///< the box around all that was drawn, in fractions
        bool drawnThisFrame = false;
    };

    Atlas atlas;
    Batcher batcher;

    /// Clears the target and draws into it until `EndTarget`.
    void BeginTarget(const RenderTarget& target);
    void EndTarget(const RenderTarget& target);
    /// Null if no camera has drawn into the target in this frame.
    const TargetPicture* PictureOf(const RenderTarget& target) const;

    /// Draws what is pending, and frees what is no longer used.
    void EndFrame();

private:
    std::map<const RenderTarget*, TargetPicture> targets;
};

} // namespace zelmo
