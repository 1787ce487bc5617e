#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace zelmo {

/// Decides once per run which shape the blocking parts have, and which the parts that only look like them.
/// Blocking parts are built as solid circles, the others in any other shape.
class ShuffleBlockedController final : public Component {
public:
    enum class BlockerTileType { SolidCircle, SolidSquare, SolidOctagon, OutlineSquare, OutlineOctagon };

    static inline Ref<ShuffleBlockedController> Instance;

    /// The same pieces in the same order, in each shape.
    std::vector<Sprite> BlockerSolidCircle;
    std::vector<Sprite> BlockerSolidSquare;
    std::vector<Sprite> BlockerSolidOctagon;
    std::vector<Sprite> BlockerOutlineSquare;
    std::vector<Sprite> BlockerOutlineOctagon;

    /// Swaps a sprite of these lists for the same piece in this run's shape, and says whether it was one.
    bool AssignShape(Sprite& sprite) const;
    Sprite GetSpriteOfType(BlockerTileType type, std::size_t index) const;

private:
    void OnCreate() override { Instance = this; }
};

/// Gives the image on its object this run's shape, so that a lesson shows the part that the board shows.
class BlockerShapeIcon final : public Component {
private:
    void OnStart() override;
};

} // namespace zelmo
