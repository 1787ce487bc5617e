/*
 * Derives a target's size in whole pixels from the screen's, at least 1 by 1.
 */
#include "engine/draw/RenderTarget.h"

#include "engine/platform/Screen.h"

namespace zelmo {

Vec2 RenderTarget::PixelSize() const
{
    Vec2 size = Screen::Size() * resolution;
    if (aspect > 0)
        size.x = size.y * aspect;
    return glm::max(glm::round(size), Vec2(1));
}

} // namespace zelmo
