#pragma once

namespace zelmo::physics {

/// Where a box lies along the two axes, as the sweeps over boxes from left to right read it.
struct SweepSpan {
    float left;
    float right;
    float bottom;
    float top;
};

} // namespace zelmo::physics
