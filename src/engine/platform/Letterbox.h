#pragma once

#include "engine/scene/Math.h"

namespace zelmo {

/// Where the picture lies in the window: centred, on whole pixels.
struct Letterbox {
    Vec2 window; ///< pixels
    Vec2 picture;

    /// The picture's bottom left, in pixels from the window's.
    Vec2 Corner() const { return glm::floor((window - picture) / 2.0F); }

    /// From fractions of the window, measured from its top left, to picture pixels from the bottom left.
    Vec2 ToPicture(Vec2 fraction) const { return Vec2(fraction.x, 1 - fraction.y) * window - Corner(); }

    bool Shows(Vec2 picturePixel) const { return Rect{Vec2(0), picture}.Contains(picturePixel); }
};

} // namespace zelmo
