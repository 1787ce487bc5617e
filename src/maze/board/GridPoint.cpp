/*
 * Holds the arithmetic of grid cells and sides, and the text forms of cells and solutions. Sides
 * are turned by adding quarter turns modulo four, which relies on the clockwise order of
 * `Direction`. The readers cut their text piece by piece with `TakeUntil`, and give nothing as
 * soon as one piece is malformed.
 */
#include "maze/board/GridPoint.h"

#include "engine/platform/Log.h"
#include "maze/board/Tokens.h"

#include <fmt/format.h>

namespace zelmo {

Direction rotateClockwise(Direction direction, int times)
{
    const int side = static_cast<int>(direction);
    if (side < 0 || side >= QuartersPerTurn) {
        Log::Error("Unknown direction passed into rotateCounterClockwise");
        return Direction::North;
    }
    // The inner remainder lies between -3 and 3, so adding 4 keeps the sum from going negative.
    // West turned by -5 gives (3 - 1 + 4) % 4 = 2, which is South.
    return static_cast<Direction>((side + times % QuartersPerTurn + QuartersPerTurn) % QuartersPerTurn);
}

std::vector<Direction> rotateClockwise(std::vector<Direction> directions, int times)
{
    for (Direction& direction : directions)
        direction = rotateClockwise(direction, times);
    return directions;
}

Direction Opposite(Direction direction)
{
    return rotateClockwise(direction, 2);
}

GridPoint GridPoint::Neighbour(Direction side) const
{
    switch (side) {
    case Direction::North:
        return {x, y + 1};
    case Direction::East:
        return {x + 1, y};
    case Direction::South:
        return {x, y - 1};
    case Direction::West:
        return {x - 1, y};
    }
    // Reached only by a value outside the four sides; the cell is then its own neighbour.
    return *this;
}

std::string coordinateToKey(GridPoint point)
{
    return fmt::format("{}_{}", point.x, point.y);
}

std::optional<GridPoint> keyToCoordinate(std::string_view key)
{
    // This must run before `y` is read, because `TakeUntil` also removes the cut part from `key`.
    // "-2_4" leaves "4".
    const auto x = ReadWhole(TakeUntil(key, '_'));
    const auto y = ReadWhole(key);
    if (!x || !y)
        return std::nullopt;
    return GridPoint{*x, *y};
}

std::string WriteSolution(const std::vector<SolutionPath>& steps)
{
    std::string text;
    for (const SolutionPath& step : steps)
        text += fmt::format("|{}:{}", coordinateToKey(step.Coord), step.Rotation);
    return text;
}

std::optional<std::vector<SolutionPath>> ReadSolution(std::string_view text)
{
    // A solution begins with the separator, so nothing may stand before the first one. Empty text
    // passes and gives an empty list.
    if (!TakeUntil(text, '|').empty())
        return std::nullopt;

    std::vector<SolutionPath> steps;
    while (!text.empty()) {
        std::string_view step = TakeUntil(text, '|');
        const auto point = keyToCoordinate(TakeUntil(step, ':'));
        const auto rotation = ReadWhole(step);
        // A full turn of 4 is accepted besides 0 to 3.
        if (!point || !rotation || *rotation < 0 || *rotation > QuartersPerTurn)
            return std::nullopt;
        steps.push_back({*point, *rotation});
    }
    return steps;
}

} // namespace zelmo
