#pragma once

#include "engine/scene/Math.h"

namespace zelmo {

/// A picture that a camera draws into and a mesh shows, later in the same frame. Its size follows the
/// screen's. Share it with `std::make_shared<RenderTarget>()`.
struct RenderTarget {
    float aspect = 0;     ///< width over height; 0 takes the screen's
    float resolution = 1; ///< its height as a fraction of the screen's

    Vec2 PixelSize() const;
};

} // namespace zelmo
