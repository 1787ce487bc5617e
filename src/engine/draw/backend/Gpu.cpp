/*
 * Keeps a framebuffer for each render target across frames, keyed by the target's address, and
 * sends the batcher's drawing into it between BeginTarget and EndTarget. EndTarget marks the
 * picture that PictureOf may then hand out until EndFrame.
 */
#include "engine/draw/backend/Gpu.h"

namespace zelmo {

void Gpu::BeginTarget(const RenderTarget& target)
{
    const glm::ivec2 size(target.PixelSize());
    auto& framebuffer = targets[&target].framebuffer;
    if (!framebuffer || framebuffer->texture.width != size.x || framebuffer->texture.height != size.y)
        framebuffer = std::make_unique<Framebuffer>(size.x, size.y);

    batcher.Begin(framebuffer->Name(), {Vec2(0), Vec2(size)});
    batcher.ClearAll(Transparent);
}

void Gpu::EndTarget(const RenderTarget& target)
{
    batcher.Flush();
    TargetPicture& picture = targets[&target];
    const Rect& touched = batcher.Touched();
    // One pixel is added on each side: a box from 10 to 50 in a target 100 pixels wide becomes
    // 0.09 to 0.51.
    picture.content = {(touched.min - 1.0F) / target.PixelSize(), (touched.max + 1.0F) / target.PixelSize()};
    picture.drawnThisFrame = true;
}

const Gpu::TargetPicture* Gpu::PictureOf(const RenderTarget& target) const
{
    const auto found = targets.find(&target);
    return found != targets.end() && found->second.drawnThisFrame ? &found->second : nullptr;
}

void Gpu::EndFrame()
{
    batcher.Flush();
    atlas.EndFrame();
    // The flags are cleared only after this, or every framebuffer would be freed.
    std::erase_if(targets, [](const auto& entry) { return !entry.second.drawnThisFrame; });
    for (auto& [target, picture] : targets)
        picture.drawnThisFrame = false;
}

} // namespace zelmo
