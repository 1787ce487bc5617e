#pragma once

#include "maze/board/GridPoint.h"

#include <functional>

namespace zelmo {

struct PathResults {
    /// The path, from the end back to the start. When there is none: all that the start reaches, the end
    /// itself, and all that the end reaches.
    std::vector<GridPoint> PointsOnPath;
    bool PathFound = false;

    void AddPoints(const std::vector<GridPoint>& points);
};

/// The open sides of the tile at a point; none where there is no tile.
using EntranceLookup = std::function<std::vector<Direction>(GridPoint)>;

/// Finds a shortest path. Of several, it takes the one whose moves from the start come first in the order
/// north, south, east, west.
PathResults SearchPath(GridPoint start, GridPoint end, const EntranceLookup& entrancesAt);

} // namespace zelmo
