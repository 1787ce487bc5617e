/*
 * Feeds board texts to the parser and checks the board it builds or the error it reports. A result
 * converts to true when it holds a board; otherwise its error gives the reason, with a line number
 * for a bad tile.
 */
#include "maze/board/BoardFile.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

TEST(BoardFile, ReadsSettingsPiecesAndMarksWithRowsCountedUpwards)
{
    // The Windows line ends and the colon inside the note must not disturb the settings. The
    // symbol m11 stands on two tiles because a card without a partner is refused.
    const BoardFile file = BoardFile::Parse("# A note: with a colon\r\n"
                                            "shutter time: 9\r\n"
                                            "solution: |2_1:3|1_1:1|0_1:1\r\n"
                                            "╶R    │h  ╴B\r\n"
                                            "┘!m11 .   ┬sm11\r\n");
    ASSERT_TRUE(file) << file.error;

    const Board& board = file.board;
    EXPECT_EQ(board.shutterTime, 9);
    // Blue is the first step of the solution, 2_1.
    EXPECT_EQ(board.blue, (GridPoint{2, 1}));
    EXPECT_EQ(board.TileAt({1, 0}), nullptr);
    const BoardTile& corner = *board.TileAt({0, 0});
    EXPECT_EQ(std::tuple(corner.piece, corner.rotation, corner.bolted, corner.symbol),
              std::tuple(Piece::Corner, 3, true, 11));
    EXPECT_EQ(board.TileAt({2, 0})->part, BoardTile::Part::Conducting);
}

TEST(BoardFile, RefusesWhatCannotBePlayedAndSaysWhy)
{
    const std::string solution = "solution: |3_0:3|2_0:1|1_0:1|0_0:1\n";
    // Symbol 12 is refused while 11 is read above. In the case with │L1 and ─L1 the solution wants
    // turn 1 for both: the first needs one tap and the second none, so a group that turns together
    // cannot reach it.
    const std::pair<std::string, const char*> cases[] = {
        {solution + "╶R │ x ╴B", "line 2: \"x\" is not a tile"},
        {solution + "╶R │ │ch ╴B", "\"│ch\" is not a tile"},
        {solution + "╶R │m12 │m12 ╴B", "\"│m12\" is not a tile"},
        {"tutorial: dancing", "\"tutorial\" cannot be set to \"dancing\""},
        {solution + "╶R │ │ ╴", "one R and one B"},
        {solution + "╶R │m1 │m2 ╴B", "m1 has no partner"},
        {solution + "╶R │L1 │ ╴B", "L1 has only one tile"},
        {solution + "╶R │L1 ─L1 ╴B", "turns 1_0 apart from its group"},
        {solution + "╶R │! │ ╴B", "turns 1_0, which cannot turn"},
        {solution + "╶R . │ ╴B", "1_0, where there is no tile"},
        {solution + "╶R │o │ ╴B", "does not lead from B to R"},
        {"solution: 1_0:3|0_0:1\n╶R ╴B", "not of the form"},
        {"╶R ╴B", "does not lead from B to R"},
    };
    for (const auto& [text, reason] : cases)
        EXPECT_THAT(BoardFile::Parse(text).error, testing::HasSubstr(reason));
    EXPECT_EQ(BoardFile::Load("Nowhere").error, "levels/maze/Nowhere.txt: the file cannot be read");
}

} // namespace
} // namespace zelmo
