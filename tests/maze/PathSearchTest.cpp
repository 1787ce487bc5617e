/*
 * Runs the path search on small made-up boards, given as functions from a point to its open sides,
 * and checks the exact order of the points returned.
 */
#include "maze/board/PathSearch.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

using enum Direction;
using Points = std::vector<GridPoint>;

TEST(PathSearch, OfEquallyShortPathsTakesNorthAndSouthBeforeEastAndWest)
{
    // The sides are listed in another order than the preferred one, so the result cannot simply
    // follow the listing.
    const auto crosses = [](GridPoint point) {
        const bool onBoard = std::abs(point.x) <= 2 && std::abs(point.y) <= 2;
        return onBoard ? std::vector{West, South, East, North} : std::vector<Direction>();
    };

    // The path is listed from the goal back to the start. Read backwards, it steps to (0, -1)
    // first and then goes east twice.
    EXPECT_EQ(SearchPath({0, 0}, {2, -1}, crosses).PointsOnPath, (Points{{2, -1}, {1, -1}, {0, -1}, {0, 0}}));
    EXPECT_EQ(SearchPath({0, 0}, {-1, 1}, crosses).PointsOnPath, (Points{{-1, 1}, {0, 1}, {0, 0}}));
}

TEST(PathSearch, WithoutAPathGivesWhatEachEndReaches)
{
    const auto brokenRow = [](GridPoint point) {
        if (point.x < 0 || point.x > 4)
            return std::vector<Direction>();
        // The middle point opens only north and south, so its neighbours' open sides meet nothing
        // there and the row is cut in two.
        return point.x == 2 ? std::vector{North, South} : std::vector{East, West};
    };

    const PathResults results = SearchPath({0, 0}, {4, 0}, brokenRow);

    EXPECT_FALSE(results.PathFound);
    EXPECT_EQ(results.PointsOnPath, (Points{{0, 0}, {1, 0}, {4, 0}, {4, 0}, {3, 0}}));
}

} // namespace
} // namespace zelmo
