/*
 * Finds which cells are wired together, and the shortest way between two of them. `SearchPath`
 * floods from the start and, if the end was reached, follows the recorded predecessors back.
 * Otherwise it floods from the end as well, and returns both areas.
 */
#include "maze/board/PathSearch.h"

#include <algorithm>
#include <map>

namespace zelmo {
namespace {

// Neighbours are queued in this order, which decides between paths of equal length.
constexpr Direction SearchOrder[] = {Direction::North, Direction::South, Direction::East, Direction::West};

/// Everything that is wired to one point, found breadth first.
class Flood {
public:
    // The source is entered as its own predecessor, so that it counts as reached and is never
    // queued again.
    Flood(GridPoint source, const EntranceLookup& entrancesAt) : reached{source}, cameFrom{{source, source}}
    {
        // `reached` is both queue and result, and grows during the loop. Hence the index, since
        // `push_back` may invalidate iterators, and hence `SpreadFrom` takes its point by value.
        for (std::size_t next = 0; next < reached.size(); ++next)
            SpreadFrom(reached[next], entrancesAt);
    }

    const std::vector<GridPoint>& Reached() const { return reached; }
    bool Reaches(GridPoint point) const { return cameFrom.contains(point); }

    /// From a point that it reaches back to the source, both included.
    std::vector<GridPoint> PathFrom(GridPoint point) const
    {
        // The point must have been reached, or `at` throws.
        std::vector<GridPoint> path{point};
        while (path.back() != reached.front())
            path.push_back(cameFrom.at(path.back()));
        return path;
    }

private:
    void SpreadFrom(GridPoint head, const EntranceLookup& entrancesAt)
    {
        const auto opens = [&](GridPoint point, Direction side) {
            return std::ranges::count(entrancesAt(point), side) > 0;
        };
        for (const Direction side : SearchOrder) {
            const GridPoint neighbour = head.Neighbour(side);
            // Two tiles are joined only if both open towards each other. A cell reached earlier
            // keeps its predecessor, as that way is no longer than this one.
            if (Reaches(neighbour) || !opens(head, side) || !opens(neighbour, Opposite(side)))
                continue;
            cameFrom[neighbour] = head;
            reached.push_back(neighbour);
        }
    }

    std::vector<GridPoint> reached;
    std::map<GridPoint, GridPoint> cameFrom;
};

} // namespace

void PathResults::AddPoints(const std::vector<GridPoint>& points)
{
    PointsOnPath.insert(PointsOnPath.end(), points.begin(), points.end());
}

PathResults SearchPath(GridPoint start, GridPoint end, const EntranceLookup& entrancesAt)
{
    const Flood fromStart(start, entrancesAt);
    if (fromStart.Reaches(end))
        return {fromStart.PathFrom(end), true};

    PathResults results{fromStart.Reached(), false};
    // The end is listed here and again as the first cell of its own flood.
    results.AddPoints({end});
    results.AddPoints(Flood(end, entrancesAt).Reached());
    return results;
}

} // namespace zelmo
