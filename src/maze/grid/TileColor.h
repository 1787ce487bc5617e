#pragma once

#include "engine/scene/Math.h"

namespace zelmo {

/// Where a robot stands, and the colour that the wires take around it.
struct RobotColor {
    Vec3 position;
    Vec3 hsb; ///< hue in degrees, saturation and brightness from 0 to 1
};

/// The colour of a wire: a blend of the two between the robots, paling towards white beyond either.
Color TileColor(Vec3 position, const RobotColor& start, const RobotColor& goal);

} // namespace zelmo
