/*
 * Checks the geometry of world layers and terrain: how a layer trails the camera, how it converts
 * between screen and world, and how terrain pieces line up. The layer and piece cases need a scene
 * and frames to run in, while the last one works on a Terrain alone.
 */
#include "defence/level/world/DFLayer.h"
#include "defence/level/world/Terrain.h"
#include "engine/draw/Camera.h"
#include "support/Phone.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zelmo {
namespace {

TEST(DFLayer, FollowsItsShareOfTheCameraAndConvertsAtItsOwnDepth)
{
    Phone phone([](Scene& scene) {
        scene.Add("Camera").Add<Camera>();
        scene.Add("Hills").At(0, 0, 7).Add<DFLayer>().addedParallaxDepth = 0.5F;
    });
    const auto& hills = phone.Get<DFLayer>("Hills");

    phone.Object("Camera").At(4, -2, 3);
    phone.Step(3);

    // With a depth of 0.5 the layer moves half as far as the camera, from (4, -2) to (2, -1), and
    // keeps its own z of 7.
    EXPECT_EQ(hills.Object().Position(), Vec3(2, -1, 7));
    const Vec2 middle = phone.Get<Camera>("Camera").PixelSize() / 2.0F;
    EXPECT_LT(glm::distance(hills.ScreenToWorld(middle), Vec3(4, -2, 7)), 1e-4);
    EXPECT_LT(glm::distance(hills.WorldToScreenLocal(hills.ScreenToWorldLocal(middle)), middle), 1e-2);
}

TEST(DFLayer, MeasuresDirectionsAnticlockwiseFromTheRight)
{
    // Angles run from 0 up to 360, so straight down is 270 and not -90.
    const std::pair<Vec3, double> cases[] = {
        {{3, 0, 0}, 0}, {{1, 1, 0}, 45}, {{-1, 0, 0}, 180}, {{0, -2, 0}, 270}, {{1, -1, 0}, 315}};
    for (const auto& [direction, degrees] : cases)
        EXPECT_NEAR(DFLayer::GetRotationFromDirection(direction), degrees, 1e-3);
}

TEST(Terrain, PiecesStepUpAndDownTowardsTheLeft)
{
    Phone phone([](Scene& scene) {
        auto& constructor = scene.Add("Ground").At(100, 0).Add<TerrainConstructor>();
        for (const char* name : {"Terrain_B_1", "Terrain_Flat", "Terrain_C", "Last"})
            constructor.terrainPieces.emplace_back(name, [](SceneObject&) {});
    });

    // Each piece sits 7.49 further left, at a height set by the pieces before it: B_1 raises the
    // next one by 3.8, the flat one changes nothing and C lowers it by 2, so the last is at 1.8.
    // These are local positions, so the ground's own x of 100 does not show.
    EXPECT_EQ(phone.Object("Ground/Terrain_Flat").LocalPosition(), Vec3(-7.49F, 3.8F, 0));
    EXPECT_LT(glm::distance(phone.Object("Ground/Last").LocalPosition(), Vec3(-22.47F, 1.8F, 0)), 1e-4);
}

TEST(Terrain, KeepsTheLastTileRefsAndReadsOnlyObjectsAsTileData)
{
    Terrain terrain;
    terrain.TileRefs = {"a", "b", "c", "d"};
    // Shrinking drops entries from the front, leaving c and d; growing again adds an empty one at
    // the end.
    terrain.resizeTileRefs(2);
    terrain.resizeTileRefs(3);
    EXPECT_THAT(*terrain.TileRefs, testing::ElementsAre("c", "d", ""));

    // This is valid JSON, but an array, so it is turned down and null comes back.
    terrain.tileDataFile = "[1]";
    EXPECT_TRUE(terrain.loadTileData().is_null());
    terrain.tileDataFile = R"({"width": 2})";
    EXPECT_EQ(terrain.loadTileData()["width"], 2);
}

} // namespace
} // namespace zelmo
