/*
 * Works out where ground goes from the heights of its surface, either tile by tile from the
 * previous one or as a whole row of pieces at start.
 */
#include "defence/level/world/Terrain.h"

#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

namespace zelmo {

float TerrainTile::getTileAngle(float halfWidth) const
{
    return AngleOf({2 * halfWidth, rightHeight - leftHeight});
}

Vec3 Terrain::GetNextTilePlacementPosition(const TerrainTile* previous, const TerrainTile& tile)
{
    if (!previous)
        return Vec3(0);
    // Tiles are placed by their centres: widths 4 and 6 put them 5 apart, and right height 2
    // against left height 0.5 raises the new one by 1.5.
    const Vec3 step((previous->tileWidth + tile.tileWidth) / 2, previous->rightHeight - tile.leftHeight, 0);
    return previous->Object().LocalPosition() + step;
}

nlohmann::json Terrain::loadTileData() const
{
    // Without exceptions, unparsable text gives a discarded value, which is not an object and so
    // becomes null.
    const auto data = nlohmann::json::parse(tileDataFile.value_or(""), nullptr, false);
    return data.is_object() ? data : nlohmann::json();
}

void Terrain::resizeTileRefs(std::size_t size)
{
    if (!TileRefs) {
        Log::Info("resetting tile refs");
        TileRefs.emplace();
    }
    if (TileRefs->size() == size)
        return;
    Log::Info("setting tile refs to size: {}", size);
    if (TileRefs->size() > size)
        TileRefs->erase(TileRefs->begin(), TileRefs->end() - static_cast<std::ptrdiff_t>(size));
    else
        TileRefs->resize(size);
}

float TerrainConstructor::getNextHeight(const Template& piece)
{
    static constexpr std::pair<std::string_view, float> Steps[] = {
        {"Terrain_A", -3.8F}, {"Terrain_B", 3.8F}, {"Terrain_C", -2}, {"Terrain_D", 2}};
    for (const auto& [prefix, step] : Steps)
        if (piece && piece.Name().starts_with(prefix))
            return step;
    return 0;
}

void TerrainConstructor::OnStart()
{
    Vec3 place(0);
    for (const Template& piece : terrainPieces) {
        if (piece)
            Object().AddChild(piece).SetLocalPosition(place);
        // An empty entry gives 0, so it leaves a level gap one piece wide.
        const float height = getNextHeight(piece);
        Log::Info("next height: {}", height);
        place += Vec3(-PieceWidth, height, 0);
    }
}

} // namespace zelmo
