#pragma once

#include "engine/scene/Math.h"

namespace zelmo {

/// The part of the world that a camera may show.
struct CameraBounds {
    Vec2 lowerLeft{0};
    Vec2 upperRight{0};

    /// The nearest place at which a view of that orthographic size stays inside.
    Vec3 Clamp(Vec3 place, float size, float aspect) const
    {
        // Not std::clamp: a view that is larger than the bounds has its limits the wrong way round.
        const auto limit = [](float value, float low, float high) {
            return value < low ? low : std::min(value, high);
        };
        return {limit(place.x, lowerLeft.x + aspect * size, upperRight.x - aspect * size),
                limit(place.y, lowerLeft.y + size, upperRight.y - size), place.z};
    }
};

} // namespace zelmo
