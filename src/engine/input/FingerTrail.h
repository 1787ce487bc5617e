#pragma once

#include "engine/scene/Math.h"

#include <vector>

namespace zelmo {

/// Where a finger has just been, from which its velocity is read without regard to the frame rate.
class FingerTrail {
public:
    static constexpr double Span = 0.08; ///< seconds over which the velocity is taken

    /// Call once a frame, also while the finger rests. A second position for one time replaces the first.
    void Add(Vec2 position, double time);

    /// Pixels a second, over the `Span` before the newest position.
    Vec2 Velocity() const;

private:
    struct Sample {
        Vec2 position;
        double time;
    };

    std::vector<Sample> samples;
};

} // namespace zelmo
