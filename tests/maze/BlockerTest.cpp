/*
 * Plays small boards written as text and checks how lids on tiles open, close and stand in the way
 * of a win. A board string goes into a MazePhone, taps and simulated seconds follow, and the
 * result is read from the tiles, the sounds played and the messages sent. Waits end just before or
 * just after a lid's deadline, so a changed duration fails on one side. Loading the scene "Test"
 * again starts a new level on the same phone.
 */
#include "MazePhone.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneLoader.h"
#include "maze/blockers/MemoryBlocker.h"

namespace zelmo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// The row of blockers lies at y = 0, below a board that one tap on 1_1 wins.
std::string Below(std::string_view row)
{
    // Text rows count upwards, so the last one is y = 0 and the wires above it are y = 1. The row
    // under test can thus be tapped without ending the level.
    return fmt::format("solution: |2_1:3|1_1:1|0_1:1\n╶R │ ╴B\n{}", row);
}

bool IsClosed(int x)
{
    return MazePhone::TileAt(x, 0).IsFrozen();
}

bool ShowsSymbol(const MazePhone& phone, int x)
{
    // Half of the full width decides, so a card need not have finished its movement to count as
    // turned.
    return phone.Object(fmt::format("Grid/Tile_{}_0/Upright/Blocker/Symbol", x)).Scale().x > 0.5F;
}

TEST(Cover, IsAWallUntilATapLiftsIt)
{
    // The wire under the cover already lies as the solution wants it, so the win shows that the
    // tap lifted the cover without turning the tile.
    MazePhone phone("solution: |2_0:3|1_0:1|0_0:1\n╶R ─c ╴B");
    EXPECT_FALSE(phone.Level().Victory);

    phone.TapTile(1, 0);

    EXPECT_TRUE(phone.Level().Victory);
    EXPECT_EQ(phone.TileAt(1, 0).Rotations, 1);
}

TEST(Timer, OpensAfterEightSecondsAndOnlyOneRuns)
{
    MazePhone phone(Below("└t └t"));
    phone.TapTile(0, 0);
    // This tap comes while the first timer runs and must start nothing. That is why the start
    // sound is counted once and tile 1 is still closed after 8.3 seconds, until it is tapped
    // again.
    phone.TapTile(1, 0);
    phone.Run(7.8s);
    EXPECT_TRUE(IsClosed(0));
    EXPECT_GT(phone.Object("Grid/Tile_1_0/Upright/Blocker/Blocked").Scale().x, 0.9F);
    EXPECT_EQ(Audio::PlayCount("maze/Match_ALT"), 1);

    phone.Run(0.5s);
    EXPECT_FALSE(IsClosed(0));
    EXPECT_TRUE(IsClosed(1));

    phone.TapTile(1, 0);
    phone.Run(8.1s);
    EXPECT_FALSE(IsClosed(1));
}

TEST(Timer, WorksInTheLevelAfterOneThatEndedMidCountdown)
{
    MazePhone phone(Below("└t"));
    phone.TapTile(0, 0);
    // The level is left in the middle of a countdown. If the running timer were still remembered
    // afterwards, the tap in the new level would be refused.
    SceneLoader::Load("Test");
    phone.Run(2s);

    phone.TapTile(0, 0);
    phone.Run(8.1s);

    EXPECT_FALSE(IsClosed(0));
}

TEST(Shutters, OpenTogetherAndBecomeWallsAgainAfterTwelveSeconds)
{
    // Tile 4_0 lies outside the solution, but tapping it also opens 1_0, which the wire needs.
    MazePhone phone("solution: |3_0:3|2_0:1|1_0:1|0_0:1\n╶R ─!h │ ╴B ┘!h");
    phone.TapTile(4, 0);
    phone.Run(11.8s);
    EXPECT_FALSE(IsClosed(1));

    // The time is now 12.1 seconds. The tap on 2_0 lays the last wire right, so only the returned
    // wall at 1_0 can hold back the win.
    phone.Run(0.3s);
    phone.TapTile(2, 0);

    EXPECT_TRUE(IsClosed(1) && IsClosed(4));
    EXPECT_FALSE(phone.Level().Victory);
    EXPECT_THAT(phone.SentOnce("LevelEvent_HiddenArea_Reveal"),
                Carries(R"({"tileID": "4_0", "timeUntilHidden": 12, "hiddenTileState": "1_0,1|4_0,3"})"));
    EXPECT_THAT(phone.Messages("LevelEvent_HiddenArea_Hidden"), SizeIs(1));
}

TEST(Shutters, StayOpenOnceTheLevelIsWon)
{
    MazePhone phone(Below("└h"));
    phone.TapTile(0, 0);
    phone.Run(11.5s);
    // The win comes half a second before the shutters are due to close, and the run after it
    // passes that moment.
    phone.TapTile(1, 1);

    phone.Run(1s);

    EXPECT_FALSE(IsClosed(0));
}

TEST(Gate, StandsOpenWhileAWireReachesATileBesideIt)
{
    MazePhone phone("solution: |4_0:3|3_0:1|2_0:1|1_0:1|0_0:1\n"
                    ".  . └g\n"
                    "╶R │ │g │ ╴B");
    EXPECT_TRUE(IsClosed(2));

    // The tap joins 1_0 to R, and 1_0 touches the gate at 2_0. The next tap turns the wire upright
    // again, which cuts it off and shuts the gate.
    phone.TapTile(1, 0);
    EXPECT_FALSE(IsClosed(2));
    EXPECT_TRUE(phone.TileAt(2, 1).IsFrozen()) << "it is only diagonal to the wire";

    phone.TapTile(1, 0);
    EXPECT_TRUE(IsClosed(2));
    phone.Run(1s);
    EXPECT_EQ(phone.Object("Grid/Tile_2_0/Upright/Blocker").Scale().x, 1);
}

TEST(Gate, LetsTheWinThroughWhenAHintFinishesBothItsSides)
{
    MazePhone phone("solution: |4_0:3|3_0:1|2_0:1|1_0:1|0_0:1\n╶R │ ─g │ ╴B");

    // A hint draws two of the three tiles.
    bool bothSides = false;
    // If the three tiles are equally likely, a draw takes both sides of the gate one time in
    // three, and thirty draws all miss about five times in a million.
    for (int attempt = 0; attempt < 30 && !bothSides; ++attempt) {
        SceneLoader::Load("Test");
        phone.Run(1s);
        phone.Level().TimeToHint = 0;
        phone.Tap("Canvas/HintButton");
        bothSides = phone.TileAt(1, 0).CannotRotate && phone.TileAt(3, 0).CannotRotate;
    }
    ASSERT_TRUE(bothSides);

    EXPECT_TRUE(phone.Until([&] { return phone.Level().Victory; }, 1s));
}

TEST(Cards, TurnBackUnlessTheyMatch)
{
    MazePhone phone(Below("└m4 └m9 └m4 └m9"));
    phone.TapTile(0, 0);
    phone.TapTile(1, 0);
    phone.Run(0.3s);
    EXPECT_TRUE(ShowsSymbol(phone, 0) && ShowsSymbol(phone, 1));
    phone.Run(0.6s);
    EXPECT_FALSE(ShowsSymbol(phone, 0) || ShowsSymbol(phone, 1));

    // A second tap puts a card back, so that the first of the pair is the next one.
    for (const int x : {1, 1, 0, 2})
        phone.TapTile(x, 0);
    EXPECT_TRUE(IsClosed(0));
    phone.Run(0.6s);

    EXPECT_THAT((std::vector{IsClosed(0), IsClosed(1), IsClosed(2)}), ElementsAre(false, true, false));
    EXPECT_EQ(Audio::PlayCount("maze/CardFlip_01"), 5);
    EXPECT_EQ(Audio::PlayCount("maze/Match_01"), 1);
    const auto clicks = phone.Messages("LevelEvent_Concentration_Clicked");
    ASSERT_THAT(clicks, SizeIs(6));
    EXPECT_THAT(clicks[1], Carries(R"({"tileID": "1_0", "image": "9"})"));
}

TEST(Cards, OneThatIsTappedAgainRightAfterAMismatchStaysUp)
{
    MazePhone phone(Below("└m4 └m9 └m4 └m9"));
    // The third tap picks card 0 afresh before the mismatched pair has turned back, so the delayed
    // turn may only touch card 1.
    for (const int x : {0, 1, 0})
        phone.TapTile(x, 0);

    phone.Run(1s);

    EXPECT_TRUE(ShowsSymbol(phone, 0));
    EXPECT_FALSE(ShowsSymbol(phone, 1));
}

TEST(Cards, AHintOpensHalfOfThemAndDropsTheSelection)
{
    MazePhone phone(Below("└m1 └m2 └m3 └m3 └m1 └m2"));
    phone.TapTile(0, 0);

    // Of three pairs the hint opens two, rounding the half up. Card 0 was selected and is now
    // gone, so the taps on 2 and 3 must count as a new pair.
    EXPECT_EQ(phone.Level().TileGrid->HintMemory(), "0_0|4_0|1_0|5_0");

    phone.TapTile(2, 0);
    phone.TapTile(3, 0);
    phone.Run(0.6s);
    EXPECT_FALSE(IsClosed(2) || IsClosed(3));
}

TEST(Cards, AHintDoesNotSplitAPairThatIsAboutToOpen)
{
    MazePhone phone(Below("└m1 └m1 └m1 └m1"));
    phone.TapTile(0, 0);
    phone.TapTile(2, 0);

    // Cards 0 and 2 already match and wait to open, so the hint pairs the two that are left,
    // though all four carry the same symbol.
    EXPECT_EQ(phone.Level().TileGrid->HintMemory(), "1_0|3_0");
}

TEST(Cards, AreDealtInPairs)
{
    const MazePhone phone(Below("└m1 └m1 └m1 └m1 └m1 └m1"));
    // Dealing through one card gives symbols to all six, which begin with the same one. Three
    // symbols must come out, two cards each.
    Scene::FindFirst<MemoryBlocker>()->AssignSuits();

    std::map<int, int> counts;
    for (const MemoryBlocker* card : Scene::FindAll<MemoryBlocker>())
        ++counts[card->SymbolIndex];
    EXPECT_THAT(counts, testing::AllOf(SizeIs(3), testing::Each(testing::Pair(testing::_, 2))));
}

} // namespace
} // namespace zelmo
