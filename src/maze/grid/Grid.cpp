/*
 * Keeps the tiles of the running level by cell, and answers for paths, lighting, text forms and
 * hints. `BeginLevel` must come first, as it fills `TileGrid` and `pointsAsBuilt`, on which the
 * lookups and loops rest. Cells come from rounding positions to the spacing. Mirroring is applied
 * once to the tiles themselves, while `Solution` stays unmirrored and is converted whenever a hint
 * needs it.
 */
#include "maze/grid/Grid.h"

#include "engine/scene/Scene.h"
#include "maze/RandomizeArray.h"
#include "maze/blockers/MemoryBlocker.h"
#include "maze/grid/LinkedTile.h"
#include "maze/grid/Tile.h"

#include <fmt/format.h>

namespace zelmo {
namespace {

constexpr float GoalHues[] = {318, 27, 100, 60};
constexpr float StartHueOffset = 60;
constexpr float Saturation = 0.8F;
constexpr float LongestDelay = 2;
constexpr float LightDelayPerStep = 0.1F;
constexpr float HintShare = 0.35F;

std::string Joined(const std::vector<std::string>& entries)
{
    return fmt::format("{}", fmt::join(entries, "|"));
}

} // namespace

void Grid::BeginLevel(Vec2 centre)
{
    constexpr Ripple Intro{.firstDelay = 0.15F, .delayPerStep = 0.08F};
    // Aligning comes before building, so that the tiles are filed under their mirrored cells.
    AlignChildren();
    BuildTileGrid();
    ChooseColors();
    for (const GridPoint point : pointsAsBuilt) {
        getTile(point)->IntroAnimation(DelayOf(point, centre, Intro));
        getTile(point)->Initialize(coordinateToKey(point));
    }
}

void Grid::EndLevel(Vec2 centre)
{
    constexpr Ripple Outro{.firstDelay = 0.05F, .delayPerStep = 0.05F};
    for (const GridPoint point : pointsAsBuilt)
        getTile(point)->OutroAnimation(DelayOf(point, centre, Outro));
}

float Grid::DelayOf(GridPoint point, Vec2 centre, Ripple ripple) const
{
    // The distance is counted along both axes. With a spacing of 1, a tile at 2_1 and the centre
    // at 0, the intro waits 3 * 0.08 + 0.15 = 0.39 seconds.
    const Vec2 steps = glm::abs(Vec2(point.x, point.y) - centre) / TileSpacing;
    return std::min((steps.x + steps.y) * ripple.delayPerStep + ripple.firstDelay, LongestDelay);
}

void Grid::BuildTileGrid()
{
    for (const SceneObject* child : Object().Children()) {
        const GridPoint point = NearestPoint(child->LocalPosition());
        // Of two tiles in one cell the later replaces the earlier, and the cell is listed once.
        // Every listed point therefore has an entry in `TileGrid`, which is why loops over
        // `pointsAsBuilt` use `getTile` without a null test.
        if (TileGrid.insert_or_assign(point, child->Get<Tile>()).second)
            pointsAsBuilt.push_back(point);
        else
            Log::Error("Attempting to assign two tiles to the same location! {}", coordinateToKey(point));
    }
}

void Grid::ChooseColors()
{
    const float hue = Random::Pick(GoalHues);
    GoalHSBColor = {hue, Saturation, 1};
    StartHSBColor = {hue + StartHueOffset, Saturation, 1};
}

// Run this once per level: with a flip set, a second run would mirror the positions back.
void Grid::AlignChildren()
{
    for (SceneObject* child : Object().Children()) {
        Tile& tile = *child->Get<Tile>();
        tile.ConvertWorldRotation();
        if (HorizontalFlip)
            tile.FlipHorizontal();
        if (VerticalFlip)
            tile.FlipVertical();
        tile.RotateTo(Tile::GetFlippedRotation(tile.Rotations, HorizontalFlip, VerticalFlip), false);
        child->SetLocalPosition(Aligned(child->LocalPosition()));
    }
}

void Grid::AlignTransform(SceneObject& robot) const
{
    robot.SetLocalPosition(Aligned(robot.Position() - Object().LocalPosition()));
}

GridPoint Grid::NearestPoint(Vec2 position) const
{
    // Halves go to the even neighbour: with a spacing of 1, both 1.5 and 2.5 become 2.
    const Vec2 steps = glm::roundEven(position / TileSpacing);
    return {static_cast<int>(steps.x), static_cast<int>(steps.y)};
}

GridPoint Grid::Mirrored(GridPoint point) const
{
    // The mirror axes run through cell 0, so tiles in that column or row stay there.
    return {HorizontalFlip ? -point.x : point.x, VerticalFlip ? -point.y : point.y};
}

Vec3 Grid::Aligned(Vec3 position) const
{
    const GridPoint point = Mirrored(NearestPoint(position));
    // The depth is kept, so snapping doesn't change what lies in front.
    return {Vec2(point.x, point.y) * TileSpacing, position.z};
}

Tile* Grid::getTile(GridPoint point) const
{
    const auto found = TileGrid.find(point);
    return found == TileGrid.end() ? nullptr : found->second.Get();
}

PathResults Grid::PathBetween(Vec2 start, Vec2 end) const
{
    return SearchPath(NearestPoint(start), NearestPoint(end), [this](GridPoint point) {
        Tile* tile = getTile(point);
        return tile ? tile->GetEntrances() : std::vector<Direction>();
    });
}

void Grid::HighlightTiles(const std::vector<GridPoint>& points)
{
    for (const GridPoint point : pointsAsBuilt) {
        // A tile's place in the list sets its delay: the fifth lights after 0.4 seconds. A point
        // that is listed twice counts by its first place.
        const auto found = std::ranges::find(points, point);
        if (found == points.end())
            getTile(point)->DeHighlightTile(0);
        else
            getTile(point)->HighlightTile(static_cast<float>(found - points.begin()) * LightDelayPerStep);
    }
}

void Grid::GetGridAsStringForHintSystem(const std::vector<GridPoint>& points)
{
    std::vector<SolutionPath> steps;
    for (const GridPoint point : points)
        if (const Tile* tile = getTile(point))
            steps.push_back({point, tile->Rotations});
    Solution = WriteSolution(steps);
}

std::string Grid::GetGridAsString() const
{
    std::vector<std::string> entries;
    for (const GridPoint point : pointsAsBuilt) {
        const Tile& tile = *getTile(point);
        entries.push_back(fmt::format("{},{},{}", tile.GetID(), tile.Rotations, tile.GetTileType()));
    }
    return Joined(entries);
}

std::vector<SolutionPath> Grid::MirroredSolution() const
{
    // A solution that can't be read counts as an empty one, and `Hint` then gives nothing.
    auto steps = ReadSolution(Solution).value_or(std::vector<SolutionPath>());
    for (SolutionPath& step : steps)
        step = {Mirrored(step.Coord), Tile::GetFlippedRotation(step.Rotation, HorizontalFlip, VerticalFlip)};
    return steps;
}

std::string Grid::Hint()
{
    const std::vector<SolutionPath> path = MirroredSolution();
    // With fewer than two steps, the range below would end before it begins. Exactly two leave no
    // steps between them, and the result is empty as well.
    if (path.size() < 2)
        return {};

    // The first and the last tile are the robots' own.
    std::vector steps(path.begin() + 1, path.end() - 1);
    // Shuffling before the cut makes the choice random. Rounding up gives 4 of 10 steps, and still
    // 1 of 1.
    Utility::RandomizeArray(steps);
    steps.resize(static_cast<std::size_t>(std::ceil(static_cast<float>(steps.size()) * HintShare)));

    std::vector<std::string> hinted;
    for (const SolutionPath& step : steps) {
        Tile* tile = getTile(step.Coord);
        // A skipped step isn't replaced by another, so fewer tiles than the share may be turned.
        if (!tile || tile->Object().GetInChildren<LinkedTile>())
            continue;
        tile->RotateTo(step.Rotation, true);
        tile->SetAsHint();
        // Read after `RotateTo`, so that the entry tells the tile's new rotation.
        hinted.push_back(fmt::format("{},{}", tile->GetID(), tile->Rotations));
    }
    return Joined(hinted);
}

std::string Grid::HintMemory()
{
    // A matched pair opens by itself in a moment. Opening one of it with a third card would strand a fourth.
    auto cards = Scene::FindAll<MemoryBlocker>();
    std::erase_if(cards, [](const MemoryBlocker* card) { return !card->IsFrozen() || card->IsMatched(); });
    const std::size_t closedAtFirst = cards.size();

    std::vector<std::string> opened;
    // Erasing invalidates the iterator and those behind it, so the card is used first and erased
    // last, and the partner is searched for only after the first card is gone.
    const auto open = [&](auto card) {
        (*card)->Unfreeze();
        opened.push_back((*card)->GetParent().GetID());
        cards.erase(card);
    };
    // The limit is tested between pairs: of 6 closed cards it opens 4, since 2 * 2 < 6 but 4 * 2
    // is not. With no closed cards the loop doesn't run, and while it runs some card is left, so
    // `front` is valid.
    while (opened.size() * 2 < closedAtFirst) {
        const int symbol = cards.front()->SymbolIndex;
        open(cards.begin());
        if (const auto partner = std::ranges::find(cards, symbol, &MemoryBlocker::SymbolIndex);
            partner != cards.end())
            open(partner);
    }
    return Joined(opened);
}

} // namespace zelmo
