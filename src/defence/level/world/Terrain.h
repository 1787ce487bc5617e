#pragma once

#include "engine/scene/Template.h"

#include <nlohmann/json_fwd.hpp>

namespace zelmo {

/// One piece of ground, and the heights of its surface at both ends.
class TerrainTile final : public Component {
public:
    float leftHeight = 0;
    float rightHeight = 0;
    std::string rawTileName;
    float tileWidth = 0;
    float tileHeight = 0;

    /// The slope in degrees, positive uphill to the right.
    float getTileAngle(float halfWidth) const;
};

/// What a row of ground tiles is placed from.
class Terrain final : public Component {
public:
    Template tileTemplate;
    std::optional<std::vector<std::string>> TileRefs;
    std::optional<std::string> tileDataFile; ///< its text
    float collisionThickness = 100;
    float addedBoxCollisionWidth = 0.5F;
    float boxCollisionHeight = 3;
    Vec3 collisionOffset{0};
    Template boxColliderTemplate;
    bool createBoxColliders = true;
    bool createGapColliders = true;
    bool createMeshCollider = false;
    int backgroundDepth = 1;

    /// The local position at which `tile` continues the surface of `previous`.
    static Vec3 GetNextTilePlacementPosition(const TerrainTile* previous, const TerrainTile& tile);
    /// The tile data if it is a JSON object, and otherwise null.
    nlohmann::json loadTileData() const;
    /// Grows at the back and shrinks at the front.
    void resizeTileRefs(std::size_t size);
};

/// Lays pieces of ground side by side towards -x, stepping up or down by the kind that each is named for.
class TerrainConstructor final : public Component {
public:
    static constexpr float PieceWidth = 7.49F;

    std::vector<Template> terrainPieces;

    static float getNextHeight(const Template& piece);

private:
    void OnStart() override;
};

} // namespace zelmo
