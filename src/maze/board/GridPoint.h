#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmo {

/// A side of a tile, in clockwise order.
enum class Direction { North, East, South, West };

inline constexpr int QuartersPerTurn = 4;

/// The side that `direction` faces after that many quarter turns clockwise.
Direction rotateClockwise(Direction direction, int times = 1);
std::vector<Direction> rotateClockwise(std::vector<Direction> directions, int times);
Direction Opposite(Direction direction);

/// A cell of the board; y points up.
struct GridPoint {
    int x = 0;
    int y = 0;

    GridPoint Neighbour(Direction side) const;

    auto operator<=>(const GridPoint&) const = default;
};

/// The cell's key, such as "-2_4". It is also the tile's id in messages.
std::string coordinateToKey(GridPoint point);
std::optional<GridPoint> keyToCoordinate(std::string_view key);

/// One step of a solution: a tile, and the rotation count at which it carries the path.
struct SolutionPath {
    GridPoint Coord;
    int Rotation = 0;
};

/// A solution's text form, such as "|4_1:2|3_1:0|2_1:1".
std::string WriteSolution(const std::vector<SolutionPath>& steps);
/// Gives nothing for a text of any other form.
std::optional<std::vector<SolutionPath>> ReadSolution(std::string_view text);

} // namespace zelmo
