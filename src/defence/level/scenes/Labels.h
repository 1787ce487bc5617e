#pragma once

#include "engine/scene/Template.h"

namespace zelmo {

/// A `ScoreLabel` that floats up from whatever has scored.
Template PointsLabel();

} // namespace zelmo
