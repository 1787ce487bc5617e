/*
 * Covers single tiles and the grid that holds them: how each kind answers a tap and reports it,
 * how tiles look when turned, mirrored or shaken, and how the grid places and scrambles them.
 * Boards are drawn as text, with a suffix giving a tile its kind, and most checks compare
 * Rotations, on-screen angles or server messages. A tap adds one rotation, with 4 followed by 1.
 * Where a result is random, the tests compare it with itself or repeat it.
 */
#include "MazePhone.h"

#include "engine/audio/Audio.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "maze/grid/TileColor.h"

#include <set>

namespace zelmo {
namespace {

using testing::ElementsAre;

// The top row of the drawing is y 2 and the bottom one y 0, so the bolted tile in the middle row
// is at (3, 1).
constexpr std::string_view EveryKind = "solution: |2_2:3|1_2:1|0_2:1\n"
                                       "╶R  │   ╴B  ┌s  └o\n"
                                       "└L1 ┌L1 │L1 ┘!  ┬h\n"
                                       "┐L2 ─L2 └m3 ┘m3 .";

TEST(Tile, TheLevelBeginsWithItsGridAsItIsMirrored)
{
    MazePhone phone("solution: |2_1:3|1_1:1|0_1:1\n"
                    "╶R  │   ╴B\n"
                    "┌L2 └L2 ┐h ┘m3 ┌m3",
                    {.horizontal = true});

    const auto begin = phone.SentOnce("LevelEvent_Begin");

    // Mirroring negates x and turns rotation r into 4 - r, while 4 stays 4: the first robot's 1
    // becomes 3, the other's 3 becomes 1, and the upright piece between them keeps its 4.
    EXPECT_EQ(begin["levelRepresentation"],
              "0_1,3,Basic|-1_1,4,Basic|-2_1,1,Basic|0_0,3,LinkedTile_Group_2|-1_0,4,LinkedTile_Group_2|"
              "-2_0,2,HiddenTimedTile|-3_0,1,MemoryTile_Symbol_3|-4_0,3,MemoryTile_Symbol_3");
    EXPECT_THAT(begin, Carries(R"({"flippedHorizontally": true, "flippedVertically": false, "game": "Plexaro",
        "levelID": 7, "levelName": "Test", "levelInstanceID": 0, "gameplayTime": 0})"));
}

TEST(Tile, EachKindSendsItsOwnMessageAndNoOther)
{
    MazePhone phone(EveryKind);
    // The first tap on the hidden tile sends no rotate message and leaves it at a rotation not
    // known in advance, so that is read here for comparison later.
    phone.TapTile(4, 1);
    phone.Run(1s);
    const int scrambled = phone.TileAt(4, 1).Rotations;

    for (const GridPoint point : {GridPoint{3, 1}, {3, 2}, {1, 1}, {4, 1}, {1, 2}}) {
        phone.TapTile(point.x, point.y);
        phone.Run(300ms);
    }

    EXPECT_THAT(phone.SentOnce("LevelEvent_TileRotate_CannotRotate"),
                Carries(R"({"tileID": "3_1", "rotation": 3, "hint": false})"));
    EXPECT_THAT(phone.SentOnce("LevelEvent_TileRotate_LatentInhibitionSetRotate"),
                Carries(R"({"tileID": "3_2", "rotation": 2})"));
    EXPECT_THAT(phone.SentOnce("LevelEvent_TileRotate_LinkedTile"),
                Carries(R"({"tileID": "1_1", "rotation": 2, "linkedTileIDs": "0_1,2_1"})"));
    // One step on from the rotation read above, wrapping at four: 2 gives 3, and 3 gives 0.
    EXPECT_EQ(phone.SentOnce("LevelEvent_TileRotate_HiddenTimerTile")["rotation"], (scrambled + 1) % 4);
    EXPECT_THAT(phone.SentOnce("LevelEvent_TileRotate"), Carries(R"({"tileID": "1_2", "rotation": 1})"));
    // Four of the five tiles turn; the bolted one only plays the failure sound. The early tap on
    // the hidden tile adds to neither count.
    EXPECT_EQ(Audio::PlayCount("maze/Rotate_01"), 4);
    EXPECT_EQ(Audio::PlayCount("maze/RotateFail"), 1);
}

TEST(Tile, TurnsWithItsOwnGroupOnlyAndIsNumberedOnlyAmongSeveralGroups)
{
    {
        MazePhone phone(EveryKind);
        phone.TapTile(0, 1);

        // The whole first group moves one step, the corner from 1 to 2 and the upright piece from
        // 4 to 1, while the second group's corner below keeps its 2.
        EXPECT_EQ(phone.TileAt(1, 1).Rotations, 2);
        EXPECT_EQ(phone.TileAt(2, 1).Rotations, 1);
        EXPECT_EQ(phone.TileAt(0, 0).Rotations, 2);
        EXPECT_TRUE(phone.Shows("Grid/Tile_0_0/Upright/Link/GroupIdentifier"));
    }
    const MazePhone phone("solution: |3_0:3|2_0:1|1_0:1|0_0:1\n╶R │L1 │L1 ╴B");
    EXPECT_FALSE(phone.Shows("Grid/Tile_1_0/Upright/Link/GroupIdentifier"));
}

TEST(Tile, LooksAsItConductsAndKeepsItsBadgeUprightInEveryMirroring)
{
    for (const Mirroring mirroring : {Mirroring{}, {true, false}, {false, true}, {true, true}}) {
        MazePhone phone(EveryKind, mirroring);
        // Found by name, because mirroring changes a tile's grid coordinates but not its name.
        Tile& corner = phone.Get<Tile>("Grid/Tile_1_1");
        phone.player.Tap(corner);
        phone.Run(1s);

        // The sprite's wire runs north and east.
        Vec2 open{0};
        // Adding up the open sides gives the diagonal between them, which is where the sprite's
        // own (1, 1) corner must end up on screen.
        for (const Direction side : corner.GetEntrances())
            open += Vec2(GridPoint().Neighbour(side).x, GridPoint().Neighbour(side).y);
        const Vec2 drawn = corner.Object().ToWorld({1, 1, 0}) - corner.Object().Position();
        EXPECT_LT(glm::distance(drawn, open), 0.001F);

        // The point (1, 2) is lopsided on purpose, so a badge that was turned or flipped would
        // land somewhere else.
        const Vec2 badge =
            phone.Object("Grid/Tile_1_1/Upright").ToWorld({1, 2, 0}) - corner.Object().Position();
        EXPECT_LT(glm::distance(badge, Vec2(1, 2)), 0.001F);
    }
}

TEST(Tile, EndsStraightAfterShakesThatOverlap)
{
    MazePhone phone(EveryKind);
    for (int tap = 0; tap < 3; ++tap) {
        phone.TapTile(3, 1);
        phone.Run(50ms);
    }
    // The tile is bolted at rotation 3, which is 90 degrees. This first makes sure that it is
    // really shaking, or the final check would prove nothing.
    EXPECT_GT(std::abs(AngleBetween(phone.TileAt(3, 1).Object().LocalAngle(), 90)), 1);

    phone.Run(1s);

    EXPECT_NEAR(AngleBetween(phone.TileAt(3, 1).Object().LocalAngle(), 90), 0, 0.001F);
}

TEST(Tile, TakesNoTapInTheFirstHalfSecond)
{
    MazePhone phone(EveryKind);
    // The constructor has already waited for the board, so the level is loaded afresh to get back
    // to its first moments.
    SceneLoader::Load("Test");
    phone.Run(420ms);

    phone.TapTile(0, 1);
    EXPECT_EQ(phone.TileAt(0, 1).Rotations, 4);
    // This brings the level to 520 ms, just past the half second, and the same tap now turns the
    // tile from 4 to 1.
    phone.Run(100ms);
    phone.TapTile(0, 1);
    EXPECT_EQ(phone.TileAt(0, 1).Rotations, 1);
}

TEST(Tile, PartsKeepTheirTwoDifferentShapesForTheWholeRun)
{
    MazePhone phone("solution: |2_0:3|1_0:1|0_0:1\n╶R │s ╴B │o │o");
    const auto shapeAt = [&](int x) { return phone.TileAt(x, 0).Get<SpriteRenderer>()->sprite.Name(); };
    const std::string conducting = shapeAt(1);
    const std::string blocking = shapeAt(3);
    EXPECT_NE(conducting, blocking);

    // Each load builds the tiles anew, which would show up shapes that were picked again for every
    // level.
    for (int level = 0; level < 5; ++level) {
        SceneLoader::Load("Test");
        phone.Step(2);
        EXPECT_THAT((std::vector{shapeAt(1), shapeAt(3), shapeAt(4)}),
                    ElementsAre(conducting, blocking, blocking));
    }
}

TEST(Tile, IsColouredByWhereItLiesFromTheRobots)
{
    const RobotColor start{{0, 0, 0}, {378, 0.8F, 1}};
    const RobotColor goal{{2, 0, 0}, {318, 0.8F, 1}};
    // Halfway between the robots the hue is the mean of 378 and 318, which is 348. Beyond the goal
    // the hue stays at 318 and the colour pales: at x 4 the saturation has dropped from 0.8 to
    // 0.256.
    const std::pair<float, Vec3> cases[] = {
        {0, {1, 0.44F, 0.2F}}, {1, {1, 0.2F, 0.36F}}, {2, {1, 0.2F, 0.76F}}, {4, {1, 0.744F, 0.9232F}}};

    for (const auto& [x, expected] : cases) {
        const Color color = TileColor({x, 0, 0}, start, goal);
        EXPECT_LT(glm::distance(Vec3(color.r, color.g, color.b), expected), 0.001F) << x;
    }
}

TEST(Grid, SnapsHalvesToEvenAndReportsTwoTilesInOnePlace)
{
    const Board board = Drawn("solution: |2_0:3|1_0:1|0_0:1\n╶R │ ╴B └ ┼");
    Vec2 crossPlace{4, 0};
    const auto build = [&](Scene& scene) {
        BuildMirrored(scene, board, {});
        // Halves go to the even neighbour, so 3.5 becomes 4 and 2.5 becomes 2.
        Scene::Find("Grid/Tile_3_0")->At(3.5F, 2.5F);
        Scene::Find("Grid/Tile_4_0")->At(crossPlace.x, crossPlace.y);
    };
    AppPhone phone(build, GameInfo::GAME_PX);
    EXPECT_EQ(MazePhone::TileAt(4, 2).Object().name, "Tile_3_0");

    phone.log.ExpectError("Attempting to assign two tiles to the same location! 4_2");
    // The build function holds crossPlace by reference, so the next load puts the second tile on
    // the first one's place. The tile assigned last then keeps it.
    crossPlace = {4, 2};
    SceneLoader::Load("Test");
    phone.Step(2);

    EXPECT_EQ(MazePhone::TileAt(4, 2).Object().name, "Tile_4_0");
}

TEST(Grid, ScramblingForALayoutKeepsLinkedTilesInStepAndBoltedOnesStill)
{
    const MazePhone phone(EveryKind);
    const auto angleAt = [&](int x, int y) { return phone.TileAt(x, y).Object().LocalAngle(); };
    std::set<float> freeAngles;

    for (int attempt = 0; attempt < 8; ++attempt) {
        phone.Level().RandomizeTileRotations();
        phone.Level().AlignLevel();
        freeAngles.insert(angleAt(1, 2));
        // The two linked corners were drawn a quarter turn apart and must stay so, whatever the
        // scramble gives.
        EXPECT_EQ(AngleBetween(angleAt(0, 1), angleAt(1, 1)), -90);
        EXPECT_EQ(phone.TileAt(3, 1).Rotations, 3);
    }
    // A single scramble may happen to repeat an angle, so the free tile only has to differ
    // somewhere in eight attempts.
    EXPECT_GT(freeAngles.size(), 1U);
}

TEST(Grid, SurvivesHolesALoneCardAndAGroupOfOne)
{
    Board board = Drawn("solution: |4_0:3|3_0:1|2_0:1|1_0:1|0_0:1\n╶R │ │ │ ╴B └m1 └m1 ┌L1 ┌L1");
    // Of the nine tiles only those at x 5 and 7 remain: one memory card without its partner and
    // one linked tile without its group. Both robots are gone too.
    std::erase_if(board.tiles,
                  [](const BoardTile& tile) { return tile.point.x < 4 || tile.point.x % 2 == 0; });
    MazePhone phone(board);

    phone.TapTile(7, 0);
    phone.WaitUntilSecond(61);
    phone.Tap("Canvas/HintButton");

    EXPECT_EQ(phone.SentOnce("LevelEvent_TileRotate_LinkedTile")["linkedTileIDs"], "");
    EXPECT_THAT(phone.SentOnce("LevelEvent_Hint"),
                Carries(R"({"hintString": "", "memoryHintString": "5_0"})"));
}

} // namespace
} // namespace zelmo
