/*
 * Drives the buttons and the popup around a maze board, mostly on one plain row of wires. A test
 * moves the level's clock to a chosen second, taps a control, and then reads labels, the level's
 * state and the messages sent. The clock matters most: a hint is due at 60 seconds, a skip at 120
 * and the popup at 180, counted from the start of the level. Loading "Test" again restarts the
 * level, while the phone keeps the messages sent so far.
 */
#include "MazePhone.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "maze/hud/SkipButtons.h"

namespace zelmo {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The three upright wires need one tap each, so no single tap wins by accident.
constexpr std::string_view Row = "solution: |4_0:3|3_0:1|2_0:1|1_0:1|0_0:1\n╶R │ │ │ ╴B";
constexpr const char* HintButton = "Canvas/HintButton";
constexpr const char* PopupSkip = "Canvas/SkipPopupPanel/SkipPopup/SkipButton";
constexpr const char* PopupStay = "Canvas/SkipPopupPanel/SkipPopup/StayButton";
// The tolerance for times in messages, since a tap is only noticed on a frame and may come
// slightly after the second that was waited for.
constexpr double OneLongFrame = 0.15;

TEST(HintButton, CountsDownInMinutesAndSeconds)
{
    // Fractions are cut off, not rounded: 119.5 seconds read 1:59. At zero the label is empty.
    const std::pair<float, const char*> cases[] = {{119.5F, "1:59"}, {60, "1:00"}, {9.9F, "0:09"}, {0, ""}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CountdownText(seconds), text);
}

TEST(HintButton, GivesOneHintAfterAMinuteAndSkipsAfterTwo)
{
    MazePhone phone(Row, {.horizontal = true});
    phone.WaitUntilSecond(30);
    // Thirty seconds is too early for a hint, so the tap must send nothing.
    phone.Tap(HintButton);
    EXPECT_THAT(phone.Messages("LevelEvent_Hint"), IsEmpty());

    phone.WaitUntilSecond(75);
    phone.Tap(HintButton);
    EXPECT_THAT(phone.TextOf("Canvas/HintButton/Timer"), testing::AnyOf("0:45", "0:44"));
    // The hint is spent and the skip is 45 seconds away, so this tap does nothing but play the
    // sound.
    phone.Tap(HintButton);
    const auto hint = phone.SentOnce("LevelEvent_Hint");
    // The time counts from when the hint became available: 75 - 60 = 15. The skip below gives 150
    // - 120 = 30 in the same way.
    EXPECT_NEAR(hint["hintTime"], 15, OneLongFrame);
    EXPECT_EQ(hint["hintStartTime"], 60);
    // The mirrored board runs towards negative x, and its tiles need turn 3 where the row has 1.
    // Two of the three wires are named.
    EXPECT_THAT(hint["hintString"].get<std::string>(), testing::MatchesRegex("-[123]_0,3\\|-[123]_0,3"));

    // A key such as -1_0 is four characters long.
    const GridPoint hinted = *keyToCoordinate(hint["hintString"].get<std::string>().substr(0, 4));
    phone.TapTile(hinted.x, hinted.y);
    EXPECT_EQ(phone.SentOnce("LevelEvent_TileRotate_CannotRotate")["hint"], true);

    phone.WaitUntilSecond(150);
    phone.Tap(HintButton);
    phone.Run(3.1s);
    const auto skip = phone.SentOnce("LevelEvent_Skip");
    EXPECT_NEAR(skip["skipTime"], 30, OneLongFrame);
    EXPECT_EQ(skip["skipStartTime"], 120);
    EXPECT_EQ(phone.SentOnce("LevelEvent_LevelEnd")["levelOutcome"], "skipped");
    // Four taps on the button, the refused ones among them, give four sounds.
    EXPECT_EQ(Audio::PlayCount("maze/Hint"), 4);
}

TEST(HintButton, ASkipIsFinalWhateverIsTappedAfterIt)
{
    MazePhone phone(Row);
    phone.WaitUntilSecond(121);
    phone.Tap(HintButton);
    EXPECT_FALSE(phone.Level().IsTransitioning()) << "the hint comes first";
    // At 121 seconds both hint and skip are due, so the first tap takes the hint and this one
    // skips.
    phone.Tap(HintButton);

    phone.Tap(HintButton);
    // The hint has fixed two of these wires, which no longer turn, and the third completes the
    // path. The check after the loop makes sure that there really was a finished wire for the skip
    // to outweigh.
    for (const int x : {1, 2, 3})
        phone.TapTile(x, 0);
    ASSERT_TRUE(phone.Level().TileGrid->PathBetween({0, 0}, {4, 0}).PathFound);
    phone.Run(8s);

    EXPECT_THAT(phone.Messages("LevelEvent_Skip"), SizeIs(1));
    EXPECT_EQ(phone.SentOnce("LevelEvent_LevelEnd")["levelOutcome"], "skipped");
}

TEST(HintButton, GivesNothingOnceTheLevelIsWon)
{
    MazePhone phone(Row);
    phone.WaitUntilSecond(121);
    ASSERT_TRUE(phone.player.WinLevel());

    phone.Tap(HintButton);
    phone.Tap(HintButton);
    // Long enough for the level to end, so that a late skip would show in its outcome.
    phone.Run(8s);

    EXPECT_THAT(phone.Messages("LevelEvent_Hint"), IsEmpty());
    EXPECT_EQ(phone.SentOnce("LevelEvent_LevelEnd")["levelOutcome"], "won");
}

TEST(SkipTimerButton, SkipsAfterTwoMinutesWithoutAMessageOfItsOwn)
{
    // With hints off the level has a separate skip button in another place.
    MazePhone phone(fmt::format("hints: off\n{}", Row));
    phone.WaitUntilSecond(100.5F);
    phone.Tap("Canvas/SkipButton");
    // 120 - 100.5 leaves 19.5 seconds, shown without the fraction.
    EXPECT_EQ(phone.TextOf("Canvas/SkipButton/Timer"), "0:19");

    phone.WaitUntilSecond(121);
    phone.Tap("Canvas/SkipButton");
    phone.Run(3.1s);

    EXPECT_THAT(phone.Messages("LevelEvent_Skip"), IsEmpty());
    // The level's time stands at the moment of the tap and leaves out the 3.1 seconds that were
    // run after it.
    EXPECT_NEAR(phone.SentOnce("LevelEvent_LevelEnd")["gameplayTime"], 121, OneLongFrame);
}

TEST(SkipPopup, ComesOnceInEachLevelAfterThreeMinutesUntilItsToggleIsTicked)
{
    MazePhone phone(Row);
    phone.WaitUntilSecond(179.5F);
    EXPECT_FALSE(phone.Level().Locked);
    phone.WaitUntilSecond(184);
    EXPECT_TRUE(phone.Level().Locked);
    phone.Tap(PopupStay);
    // Gives the popup time to close, after which the board must take taps again.
    phone.Run(1s);
    phone.TapTile(1, 0);
    EXPECT_EQ(phone.TileAt(1, 0).Rotations, 1);
    EXPECT_EQ(phone.SentOnce("LevelEvent_SkipPopupShown")["skipPopupStartTime"], 180);
    // The popup opened at 180 and was answered at 184.
    EXPECT_NEAR(phone.SentOnce("LevelEvent_SkipPopupClosed")["popupElapsedTime"], 4, OneLongFrame);

    SceneLoader::Load("Test");
    phone.Step();
    phone.WaitUntilSecond(181);
    phone.Tap("Canvas/SkipPopupPanel/SkipPopup/Toggle");
    phone.Tap(PopupSkip);
    phone.Run(3.1s);
    // This runs past 180 seconds with the toggle ticked, and the count of two below shows that no
    // third popup came.
    phone.WaitUntilSecond(185);

    EXPECT_THAT(phone.Messages("LevelEvent_SkipPopupShown"), SizeIs(2));
    EXPECT_THAT(phone.Messages("LevelEvent_SkipPopupClosed"),
                testing::ElementsAre(Carries(R"({"skip": false, "neverShow": false})"),
                                     Carries(R"({"skip": true, "neverShow": true})")));
    // A skip from the popup is reported by its closing message alone.
    EXPECT_THAT(phone.Messages("LevelEvent_Skip"), IsEmpty());
    EXPECT_EQ(phone.SentOnce("LevelEvent_LevelEnd")["levelOutcome"], "skipped");
}

TEST(SkipPopup, MakesWayWhenATimerWinsTheLevelBehindIt)
{
    MazePhone phone("solution: |2_0:3|1_0:1|0_0:1\n╶R ─t ╴B");
    phone.WaitUntilSecond(175);
    // The wire under the timer already lies right, so the level is won when the timer opens at 183
    // seconds, three seconds after the popup appeared.
    phone.TapTile(1, 0);
    phone.WaitUntilSecond(181);
    ASSERT_TRUE(phone.Shows(PopupStay));

    phone.WaitUntilSecond(184);
    EXPECT_FALSE(phone.Shows(PopupStay));
    // The popup is gone, but the lock must outlast it because the level is won.
    EXPECT_TRUE(phone.Level().Locked);
    phone.Run(4s);
    EXPECT_EQ(phone.SentOnce("LevelEvent_LevelEnd")["levelOutcome"], "won");
    EXPECT_THAT(phone.SentOnce("LevelEvent_SkipPopupClosed"),
                Carries(R"({"skip": false, "neverShow": false})"));
}

TEST(SkipPopup, KeepsItsButtonsOnTheScreenWithLongTexts)
{
    std::string words;
    while (words.size() < 10'000)
        words += "Senior Analyst ";
    // The first text can wrap between words; the second is one word with no place to break.
    for (const std::string& text : {words, std::string(10'000, 'W')}) {
        SCOPED_TRACE(text.substr(0, 20));
        MazePhone phone(Row);
        phone.WaitUntilSecond(184);
        for (const char* label : {"Text_Skip", "Text_Instructions"})
            phone.Get<Text>(fmt::format("Canvas/SkipPopupPanel/SkipPopup/{}", label)).text = text;
        // The new texts have to be laid out before overflow can be measured.
        phone.Step(2);
        EXPECT_THAT(phone.OverflowingTexts(), IsEmpty());
        phone.Tap(PopupStay);
        EXPECT_FALSE(phone.Shows(PopupStay));
    }
}

TEST(PauseButton, StopsTheTimersButNotTheLevelTime)
{
    MazePhone phone(Row);
    phone.Tap("Canvas/PauseButton");
    const float timeToHint = phone.Level().TimeToHint;
    // A tap on the board during the pause must be lost. Only the one after resuming counts, hence
    // the single rotation message at the end.
    phone.TapTile(1, 0);
    phone.Run(30s);
    EXPECT_EQ(phone.TextOf("Canvas/PausePanel/Panel/Text_Paused"), "Paused");
    EXPECT_EQ(phone.Level().TimeToHint, timeToHint);

    phone.Tap("Canvas/PausePanel/Panel/PlayButton");
    phone.TapTile(1, 0);

    const auto pause = phone.SentOnce("LevelEvent_Pause");
    const auto unpause = phone.SentOnce("LevelEvent_Unpause");
    EXPECT_FALSE(pause.contains("newState"));
    // gameplayTime goes on through the 30 paused seconds, while levelTime stands still.
    EXPECT_NEAR(unpause["gameplayTime"].get<double>() - pause["gameplayTime"].get<double>(), 30,
                OneLongFrame);
    EXPECT_NEAR(unpause["levelTime"], pause["levelTime"], OneLongFrame);
    EXPECT_THAT(phone.Messages("LevelEvent_TileRotate"), SizeIs(1));
}

TEST(PauseButton, TheBackKeyPausesAndResumesAsItDoes)
{
    MazePhone phone(Row);
    phone.Run(1s);
    phone.Back();
    EXPECT_TRUE(phone.Shows("Canvas/PausePanel"));
    EXPECT_TRUE(phone.Level().Locked);
    // The pause works by stopping scaled time, so resuming has to set the scale back to 1 or the
    // level would stay frozen.
    EXPECT_EQ(Time::Scale(), 0);

    phone.Back();
    EXPECT_FALSE(phone.Shows("Canvas/PausePanel"));
    EXPECT_FALSE(phone.Level().Locked);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(phone.Messages("LevelEvent_Pause"), SizeIs(1));
    EXPECT_THAT(phone.Messages("LevelEvent_Unpause"), SizeIs(1));
}

TEST(MuteButton, SilencesTheMusicAcrossLevels)
{
    MazePhone phone(Row);
    EXPECT_TRUE(Audio::IsAudible("maze/music_level"));

    phone.Tap("Canvas/MuteButton");
    // The new level must not bring the music back, and the second tap on the button shows that
    // muting can still be undone there.
    SceneLoader::Load("Test");
    phone.Run(1s);
    EXPECT_FALSE(Audio::IsAudible("maze/music_level"));

    phone.Tap("Canvas/MuteButton");
    EXPECT_TRUE(Audio::IsAudible("maze/music_level"));
}

} // namespace
} // namespace zelmo
