/*
 * Checks the levels that ship with the game, as opposed to boards made up for a test. Names come
 * from the list of maze scenes, and the board file of each name is loaded from disk. One part
 * plays the boards to a win, another reads only their solutions, and the rest compares numbers,
 * lessons and texts over the whole set.
 */
#include "MazePhone.h"

#include "engine/scene/SceneLoader.h"
#include "maze/LevelController_PX.h"
#include "maze/LevelInfo.h"
#include "maze/board/BoardFile.h"
#include "maze/scenes/MazeScenes.h"

#include <set>

namespace zelmo {
namespace {

using Lid = BoardTile::Lid;

std::vector<std::string> LevelNames()
{
    std::vector<std::string> names;
    for (const SceneEntry& scene : MazeScenes())
        names.push_back(scene.name);
    return names;
}

class EveryBoard : public testing::TestWithParam<std::string> {
protected:
    // Loaded before the test body runs, so a file that cannot be read shows up there as a failed
    // check with its reason.
    const BoardFile file = BoardFile::Load(GetParam());
};

TEST_P(EveryBoard, StartsUnsolvedAndIsWonByTappingInEachMirroringWithAndWithoutAHint)
{
    ASSERT_TRUE(file) << file.error;
    Mirroring mirroring;
    // The builder holds the mirroring by reference and reads it when the scene is built. A new
    // value therefore has to be set before the scene is loaded.
    AppPhone phone([&](Scene& scene) { BuildMirrored(scene, file.board, mirroring); }, GameInfo::GAME_PX);
    phone.frameSeconds = 0.1;
    MazePlayer player(phone);

    // The three bits of the number are the two mirrorings and the hint: variant 5 sets the first
    // mirroring and takes a hint. On a board without hints, variants 4 to 7 play like 0 to 3.
    for (int variant = 0; variant < 8; ++variant) {
        mirroring = {(variant & 1) != 0, (variant & 2) != 0};
        const bool withHint = (variant & 4) != 0 && file.board.hints;
        SCOPED_TRACE(variant);
        SceneLoader::Load("Test");
        phone.Step();
        player.WaitForBoard();
        ASSERT_FALSE(MazePhone::Level().Victory);

        if (withHint) {
            MazePhone::Level().TimeToHint = 0;
            phone.Tap("Canvas/HintButton");
            // The button offers a skip only after the hint was given, so this proves that the tap
            // worked.
            ASSERT_EQ(phone.TextOf("Canvas/HintButton/Text"), "Skip");
        }
        ASSERT_TRUE(player.WinLevel());
    }
}

/// A gate that opens starts no search. With one gate, and nothing that changes both of its sides at once,
/// the side that is finished first has opened it before the winning tap.
TEST_P(EveryBoard, NeverEndsWithTheOpeningOfAGate)
{
    const auto steps = ReadSolution(file.board.solution).value();
    int gates = 0;
    // Holds the number of gates passed when a tile that can change together with others was met: 0
    // before the gate, 1 from the gate on. A card before it and a shutter behind it give {0, 1},
    // which is one side too many.
    std::set<int> sidesWithJointChanges;
    for (const SolutionPath& step : steps) {
        const BoardTile& tile = *file.board.TileAt(step.Coord);
        gates += tile.lid == Lid::Gate;
        if (tile.lid == Lid::Card || tile.lid == Lid::Shutter || tile.linkGroup != 0)
            sidesWithJointChanges.insert(gates);
    }

    EXPECT_LE(gates, 1);
    EXPECT_LE(sidesWithJointChanges.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Maze, EveryBoard, testing::ValuesIn(LevelNames()),
                         [](const auto& level) { return level.param; });

TEST(Boards, AreFortyOneDifferentPuzzles)
{
    std::set<std::string> solutions;
    // Equal solutions fall together in the set, so a copied board lowers the count.
    for (const std::string& name : LevelNames())
        solutions.insert(BoardFile::Load(name).board.solution);

    EXPECT_EQ(solutions.size(), 41U);
}

TEST(Boards, OfTheDefaultSequenceTeachEachBlockerWhereItFirstAppears)
{
    const AppPhone phone;
    std::map<Lid, std::string> firstLessons;
    for (const std::string& name : LevelController_PX::GetLevelList()) {
        const Board board = BoardFile::Load(name).board;
        // Only the first board with a given lid is kept, as later ones do not replace an entry.
        // The order of the level list therefore decides which lesson is expected.
        for (const BoardTile& tile : board.tiles)
            firstLessons.try_emplace(tile.lid, board.tutorial);
    }

    const std::map<Lid, std::string> expected{
        {Lid::None, "basics"},  {Lid::Cover, "covers"}, {Lid::Card, "cards"}, {Lid::Shutter, "shutters"},
        {Lid::Timer, "timers"}, {Lid::Gate, "gates"},   {Lid::Ice, "ice"}};
    EXPECT_EQ(firstLessons, expected);
}

TEST(Boards, CarryTheirNumberAndShowTheirLessonWholeInBothLanguages)
{
    for (const char* language : {"English", "Arabic"}) {
        AppPhone phone(AppOptions{.scene = "Level_Intro_HowTo", .language = language});
        for (const std::string& name : LevelNames()) {
            SCOPED_TRACE(name);
            SceneLoader::Load(name);
            phone.Step(2);

            const auto& info = phone.Get<LevelInfo>("LevelInfo");
            EXPECT_EQ(info.LevelName, name);
            // The number must lead back to the same name, which catches two boards that carry the
            // same number.
            EXPECT_EQ(LevelController_PX::levelLookup()[info.LevelID], name);
            EXPECT_THAT(phone.OverflowingTexts(), testing::IsEmpty());
            if (phone.Shows("Canvas/Tutorial_Panel/Tutorial_Text_Lesson")) {
                const std::string lesson = phone.TextOf("Canvas/Tutorial_Panel/Tutorial_Text_Lesson");
                // A key shown in place of its translated text would contain this prefix.
                EXPECT_THAT(lesson, testing::Not(testing::HasSubstr("Tutorial_")));
            }
        }
    }
}

} // namespace
} // namespace zelmo
