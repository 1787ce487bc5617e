/*
 * Redraws blocker sprites in shapes drawn once per run. AssignShape finds a sprite's index in one
 * of five parallel lists and takes the same index from the list of the drawn shape, so the lists
 * must match in length and order. Solid circles get one shape and the other four lists another,
 * both kept in ThisRunsShapes, which the first caller fills. BlockerShapeIcon goes through the
 * same call.
 */
#include "maze/grid/ShuffleBlockedController.h"

#include "engine/scene/PerRun.h"
#include "engine/scene/Random.h"
#include "engine/ui/Image.h"

namespace zelmo {
namespace {

using BlockerTileType = ShuffleBlockedController::BlockerTileType;

constexpr std::size_t shuffleBlockerNum = 1;

struct ShapeChoice {
    bool HasShuffled = false;
    BlockerTileType chosenBlockerType{};
    std::vector<BlockerTileType> shuffleBlockerTypes;
};

BlockerTileType TakeAny(std::vector<BlockerTileType>& candidates)
{
    const BlockerTileType taken = Random::Pick(candidates);
    std::erase(candidates, taken);
    return taken;
}

const ShapeChoice& ThisRunsShapes()
{
    static PerRun<ShapeChoice> choice;
    if (!std::exchange(choice->HasShuffled, true)) {
        using enum BlockerTileType;
        // TakeAny removes what it draws, so the two groups cannot share a shape: if the square is
        // chosen, the circle or the octagon goes to the others. Outlines are never drawn.
        std::vector candidates{SolidCircle, SolidSquare, SolidOctagon};
        choice->chosenBlockerType = TakeAny(candidates);
        while (!candidates.empty() && choice->shuffleBlockerTypes.size() < shuffleBlockerNum)
            choice->shuffleBlockerTypes.push_back(TakeAny(candidates));
    }
    return *choice;
}

std::optional<std::size_t> IndexIn(const std::vector<Sprite>& list, const Sprite& sprite)
{
    const auto found = std::ranges::find(list, sprite);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

} // namespace

// Call it once per sprite: a second call would take the assigned shape for the built one.
bool ShuffleBlockedController::AssignShape(Sprite& sprite) const
{
    const ShapeChoice& shapes = ThisRunsShapes();
    if (const auto index = IndexIn(BlockerSolidCircle, sprite)) {
        sprite = GetSpriteOfType(shapes.chosenBlockerType, *index);
        return true;
    }

    // An empty optional sorts below any index, so the maximum is the index from the list that has
    // the sprite, or empty if none has.
    const auto index =
        std::max({IndexIn(BlockerOutlineOctagon, sprite), IndexIn(BlockerOutlineSquare, sprite),
                  IndexIn(BlockerSolidOctagon, sprite), IndexIn(BlockerSolidSquare, sprite)});
    if (index)
        sprite = GetSpriteOfType(Random::Pick(shapes.shuffleBlockerTypes), *index);
    return index.has_value();
}

Sprite ShuffleBlockedController::GetSpriteOfType(BlockerTileType type, std::size_t index) const
{
    switch (type) {
    case BlockerTileType::SolidCircle:
        return BlockerSolidCircle.at(index);
    case BlockerTileType::SolidSquare:
        return BlockerSolidSquare.at(index);
    case BlockerTileType::SolidOctagon:
        return BlockerSolidOctagon.at(index);
    case BlockerTileType::OutlineSquare:
        return BlockerOutlineSquare.at(index);
    case BlockerTileType::OutlineOctagon:
        return BlockerOutlineOctagon.at(index);
    }
    Log::Warning("Unable to find BlockerTileType \"{}\", returning solid circle", static_cast<int>(type));
    return BlockerSolidCircle.at(index);
}

void BlockerShapeIcon::OnStart()
{
    ShuffleBlockedController::Instance->AssignShape(Get<Image>()->sprite);
}

} // namespace zelmo
