/*
 * Checks a board for whatever would keep it from being played or won, and reports the first broken
 * rule as a message. `FindBrokenRule` runs plain counts over the tiles first and then tries out
 * the stored solution, which is parsed, compared with the tiles' rotations and finally walked by
 * `SearchPath`. An empty string means that a check passed, at every level. The order inside
 * `CheckSolution` matters: `JoinsRobots` uses the tile of a step without a null test, which holds
 * only because `CheckTurns` has refused steps that name no tile.
 */
#include "maze/board/BoardRules.h"

#include "maze/board/PathSearch.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace zelmo {
namespace {

std::string CheckRobots(const Board& board)
{
    for (const auto robot : {BoardTile::Robot::Red, BoardTile::Robot::Blue})
        if (std::ranges::count(board.tiles, robot, &BoardTile::robot) != 1)
            return "a board needs one R and one B";
    return {};
}

std::string CheckCards(const Board& board)
{
    // Cards are counted per symbol and need an even count, not exactly two: four cards of one
    // symbol pass, three do not.
    std::map<int, int> cards;
    for (const BoardTile& tile : board.tiles)
        if (tile.lid == BoardTile::Lid::Card)
            ++cards[tile.symbol];
    for (const auto& [symbol, count] : cards)
        if (count % 2 != 0)
            return fmt::format("a card m{} has no partner", symbol);
    return {};
}

std::string CheckLinks(const Board& board)
{
    for (const BoardTile& tile : board.tiles) {
        if (tile.linkGroup == 0)
            continue;
        // The count includes the tile itself, so a group of one gives 1 and is refused.
        if (std::ranges::count(board.tiles, tile.linkGroup, &BoardTile::linkGroup) < 2)
            return fmt::format("group L{} has only one tile", tile.linkGroup);
        if (!tile.CanTurn() || tile.part != BoardTile::Part::None)
            return fmt::format("the linked tile {} has a bolt, robot or part", coordinateToKey(tile.point));
    }
    return {};
}

/// Whether taps can bring every tile of the solution to its rotation.
std::string CheckTurns(const Board& board, const std::vector<SolutionPath>& steps)
{
    // The quarter turns that each link group needs, as set by the first of its tiles in the
    // solution.
    std::map<int, int> turnsOfGroup;
    for (const SolutionPath& step : steps) {
        const std::string key = coordinateToKey(step.Coord);
        const BoardTile* tile = board.TileAt(step.Coord);
        if (!tile)
            return fmt::format("the solution names {}, where there is no tile", key);

        // Clockwise turns still missing, from 0 to 3. A tile at 3 that must stand at 1 needs (1 -
        // 3 + 4) % 4 = 2. A step's rotation of 4 counts like 0.
        const int turns = (step.Rotation - tile->rotation + QuartersPerTurn) % QuartersPerTurn;
        if (turns != 0 && !tile->CanTurn())
            return fmt::format("the solution turns {}, which cannot turn", key);
        // `try_emplace` keeps the value that is already there, so every later tile of a group is
        // compared with its first one.
        if (tile->linkGroup != 0 && turnsOfGroup.try_emplace(tile->linkGroup, turns).first->second != turns)
            return fmt::format("the solution turns {} apart from its group", key);
    }
    return {};
}

bool JoinsRobots(const Board& board, const std::vector<SolutionPath>& steps)
{
    // Tiles outside the solution count as closed, which confines the search to the solution's own
    // tiles. The rotation comes from the step, not from the tile as it lies.
    const auto entrancesAt = [&](GridPoint point) {
        const auto step = std::ranges::find(steps, point, &SolutionPath::Coord);
        if (step == steps.end())
            return std::vector<Direction>();
        return rotateClockwise(board.TileAt(point)->Entrances(), step->Rotation);
    };
    const PathResults results = SearchPath(board.red, board.blue, entrancesAt);
    // The search starts at red, and its path runs from the end back to the start, so the steps
    // must be listed from blue to red. A spare, repeated or misplaced step breaks the equality.
    return results.PathFound && std::ranges::equal(results.PointsOnPath, steps, {}, {}, &SolutionPath::Coord);
}

std::string CheckSolution(const Board& board)
{
    const auto steps = ReadSolution(board.solution);
    if (!steps)
        return "the solution is not of the form |x_y:turns|x_y:turns";
    if (std::string fault = CheckTurns(board, *steps); !fault.empty())
        return fault;
    // An empty solution parses into no steps and is refused here.
    return JoinsRobots(board, *steps) ? "" : "the solution does not lead from B to R";
}

} // namespace

std::string FindBrokenRule(const Board& board)
{
    for (const auto check : {CheckRobots, CheckCards, CheckLinks, CheckSolution})
        if (std::string fault = check(board); !fault.empty())
            return fault;
    return {};
}

} // namespace zelmo
