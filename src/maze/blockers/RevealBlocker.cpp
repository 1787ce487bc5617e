/*
 * Compares the gate's grid position with the points of a path search, and opens or closes it only
 * when its state has to change.
 */
#include "maze/blockers/RevealBlocker.h"

#include "maze/GameController_PX.h"
#include "maze/grid/Grid.h"
#include "maze/grid/Tile.h"

namespace zelmo {

void RevealBlocker::CheckConnected(const std::vector<GridPoint>& points)
{
    const Vec2 own = GameController_PX::Instance->TileGrid->transformToCoord(GetParent().Object());
    // A diagonal neighbour is about 1.41 away and does not count.
    const auto isBeside = [own](GridPoint point) { return glm::distance(own, Vec2(point.x, point.y)) <= 1; };
    const bool near = std::ranges::any_of(points, isBeside);

    if (near && IsFrozen())
        Unfreeze();
    else if (!near && !IsFrozen())
        Refreeze();
}

} // namespace zelmo
