#pragma once

#include "engine/scene/Component.h"
#include "maze/board/PathSearch.h"

#include <map>

namespace zelmo {

class Tile;

/// The board in play. Every child of its object is a `Tile`. The object lies at the world's origin, unturned
/// and unscaled.
class Grid final : public Component {
public:
    bool VerticalFlip = false;
    bool HorizontalFlip = false;
    Vec2 TileSpacing{1, 1};
    /// From which hints are drawn, as the unmirrored board has it; see `WriteSolution`.
    std::string Solution;
    /// Hue in degrees, saturation and brightness; chosen when the level begins.
    Vec3 GoalHSBColor{0};
    Vec3 StartHSBColor{0};

    /// Mirrors the tiles and lets them appear, spreading from the centre.
    void BeginLevel(Vec2 centre);
    void EndLevel(Vec2 centre);
    /// These two snap to the spacing and apply the mirroring.
    void AlignChildren();
    void AlignTransform(SceneObject& robot) const;

    /// Between two places in the world.
    PathResults PathBetween(Vec2 start, Vec2 end) const;
    /// Lights the tiles one after another, and darkens all others.
    void HighlightTiles(const std::vector<GridPoint>& points);
    void DehighlightAll() { HighlightTiles({}); }

    /// Replaces `Solution` by these tiles as they stand.
    void GetGridAsStringForHintSystem(const std::vector<GridPoint>& points);
    /// Every tile as "key,rotation,type", joined by "|".
    std::string GetGridAsString() const;
    /// The steps of `Solution` on the board as it is mirrored.
    std::vector<SolutionPath> MirroredSolution() const;

    /// Turns about a third of the solution into place and fixes it. Returns "key,rotation" for each tile.
    std::string Hint();
    /// Opens at least half of the memory cards, in pairs. Returns their tiles' keys.
    std::string HintMemory();

    Vec2 transformToCoord(const SceneObject& object) const { return Vec2(object.Position()) / TileSpacing; }
    /// Null where there is none.
    Tile* getTile(GridPoint point) const;

private:
    /// How the tiles appear or vanish, one ring after another.
    struct Ripple {
        float firstDelay;
        float delayPerStep;
    };

    void BuildTileGrid();
    void ChooseColors();
    GridPoint NearestPoint(Vec2 position) const;
    GridPoint Mirrored(GridPoint point) const;
    Vec3 Aligned(Vec3 position) const;
    float DelayOf(GridPoint point, Vec2 centre, Ripple ripple) const;

    std::map<GridPoint, Ref<Tile>> TileGrid;
    std::vector<GridPoint> pointsAsBuilt;
};

} // namespace zelmo
