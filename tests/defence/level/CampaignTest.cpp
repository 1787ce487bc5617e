/*
 * Runs levels through a simulated player and checks how they end: state, score, saved results,
 * on-screen words and the messages that the game reports. A test typically makes a DefenceGame,
 * sets up its player, then goes through the intro, play and end screen in that order, since a
 * check often holds in only one of those states. Tests that need a short, predictable fight change
 * the level file with Skirmish before the scene is built from it. Results are read from the live
 * level controller, the save data or the message log.
 */
#include "core/widgets/ProgressBar.h"
#include "defence/launcher/balloon/Balloon.h"
#include "defence/level/DefenceGame.h"
#include "defence/level/buildings/CastleGates.h"
#include "defence/level/objectives/LearnFillTarget.h"
#include "defence/level/scenes/BuildingTemplates.h"
#include "engine/platform/Screen.h"

namespace zelmo {

namespace {

using drenchford::LevelFile;
using testing::ElementsAre;

/// One imp, and nothing between it and the gates.
void Skirmish(LevelFile& file)
{
    // Removes the pieces and the tour, so that what happens depends on the one creep and on what
    // the player throws.
    file.pieces.clear();
    file.tour.clear();
    // With par times from 0 to 60 seconds, a slower win earns less of the time award, which the
    // replay test relies on to get a worse score.
    file.parTimes = {0, 60};
    // Takes the creep of the first release in the first wave, so the level must have one. The new
    // list is complete before it replaces the old waves, which makes it possible to read from them
    // here.
    file.waves = {{.releases = {{file.waves.front().releases.front().creep, {0}}}}};
}

// Reduces the message log to the order of the level's own events. Only neighbouring repeats are
// merged: Open, Score, Score, LevelEnd gives three entries, but Score, Pause, Score stays three.
// Types that end in "Locations" are left out, so their number and timing cannot upset a
// comparison.
std::vector<std::string> CourseOfLevel(DefenceGame& game)
{
    std::vector<std::string> types;
    for (const auto& message : game.Messages()) {
        const std::string type = message["eventType"];
        const bool isOfLevel =
            (type.starts_with("LevelEvent") && !type.ends_with("Locations")) || type.ends_with("LevelInfo");
        // The test for an empty list must come first, as back() needs an element.
        if (isOfLevel && (types.empty() || types.back() != type))
            types.push_back(type);
    }
    return types;
}

// Plays from the first level to the end of the campaign in one session, so it also covers the way
// from each level to the next.
TEST(DefenceCampaign, IsWonByTouchAndEndsAtTheLanding)
{
    DefenceGame game(drenchford::FirstLevelName);
    // The scene name in the failure text tells where the player got stuck.
    ASSERT_TRUE(game.player.PlayGame()) << SceneLoader::CurrentName();

    EXPECT_TRUE(game.UntilScene("Landing", 20s));
    EXPECT_TRUE(game.Service<GameInfo>().CompletedGameDF);
    EXPECT_EQ(game.Service<GameInfo>().CompletedGameCount, 1);
    // A lost level reports an end as well, so a defeat on the way would show up here as a repeated
    // id. The list proves that the eight levels came in order and ended once each.
    std::vector<int> ended;
    for (const auto& end : game.Messages("LevelEvent_LevelEnd"))
        ended.push_back(end["levelID"]);
    EXPECT_THAT(ended, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

// Only the win counts here, not the stars: a player who waits before throwing and whose aim strays
// must still be able to finish the campaign.
TEST(DefenceCampaign, IsWonByANewcomerWhoHesitatesAndMisses)
{
    DefenceGame game(drenchford::FirstLevelName);
    game.player.hesitation = 1;
    game.player.scatter = 6;
    EXPECT_TRUE(game.player.PlayGame()) << SceneLoader::CurrentName();
}

// The parameter is the level's name, which serves to open the scene, to load the file and to look
// up the saved result.
class GoodDefender : public testing::TestWithParam<const char*> {};

TEST_P(GoodDefender, EarnsTheBonusGoalAndThreeStars)
{
    DefenceGame game(GetParam());
    // Loaded a second time, apart from the running scene, to learn the goal. value() throws if the
    // file is refused, which fails the test at once.
    const LevelFile file = LevelFile::Load(GetParam()).value();
    game.player.hesitation = 0.5;
    // The style of play follows the goal. The player lobs only where lobs are asked for and lays
    // pools only where pool kills count; without this, those bonus goals could be missed in a
    // level that is won.
    game.player.lobs = file.goal.kind == LevelFile::GoalKind::Lob;
    game.player.laysPools = file.goal.kind == LevelFile::GoalKind::PoolKills;
    ASSERT_TRUE(game.player.PlayLevel());

    EXPECT_TRUE(game.Level().SubobjectiveComplete);
    EXPECT_EQ(game.Saved().getLevelData(GetParam()).stars, 3) << game.Level().Score();
    // The bar is compared with its maximum only where the objective is Defence; the other levels
    // skip this check.
    if (file.objective == LevelFile::Objective::Defence) {
        const ProgressBar& waves = *game.Level().GetProgressBar();
        EXPECT_EQ(waves.CurrentValue(), waves.MaxValue());
    }
}

// Eight levels, as many as the ids that the campaign test expects.
INSTANTIATE_TEST_SUITE_P(Campaign, GoodDefender,
                         testing::Values("Tutorial_Flick_Flowers", "Tutorial_Fill", "Leaky_Buckets",
                                         "Defend_The_Gates", "Palm_Grove", "Green_Guard", "The_Siege",
                                         "The_Fire_Prince"));

// Spends 200 seconds of play without a throw, then wins. If the level could be lost by waiting,
// PlayLevel would find it already over.
TEST(DefenceCampaign, TheLevelThatCannotBeLostIsStillWonAfterALongWait)
{
    DefenceGame game("Green_Guard");
    ASSERT_TRUE(game.player.WatchIntro());
    game.Run(200s);
    EXPECT_TRUE(game.player.PlayLevel());
}

// The counterpart of GoodDefender: after the intro nobody throws, and the level has to end in
// defeat by itself.
class IdleDefender : public testing::TestWithParam<const char*> {};

TEST_P(IdleDefender, Loses)
{
    DefenceGame game(GetParam());
    // Longer frames than the fixture's 0.04 seconds. A wait of 240 seconds then takes up to 2400
    // frames instead of 6000.
    game.frameSeconds = 0.1;
    ASSERT_TRUE(game.player.WatchIntro());
    EXPECT_TRUE(game.UntilLevelIs(LevelController::States::Defeat, 240s));
    EXPECT_FALSE(game.Saved().getLevelData(GetParam()).complete);
}

// Green_Guard is missing on purpose: it is the level that waiting cannot lose, and has its own
// test above.
INSTANTIATE_TEST_SUITE_P(Campaign, IdleDefender,
                         testing::Values("Tutorial_Flick_Flowers", "Tutorial_Fill", "Leaky_Buckets",
                                         "Defend_The_Gates", "Palm_Grove", "The_Siege", "The_Fire_Prince"));

// Wins the same short level twice, the second time slowly, and compares the saved record before
// and after.
TEST(DefenceLevel, AWonDefenceReportsItsCourseAndKeepsItsBestsOnAWorseReplay)
{
    DefenceGame game("Defend_The_Gates", Skirmish);
    ASSERT_TRUE(game.player.PlayLevel());

    // The score may be reported many times in a row, but CourseOfLevel merges the neighbours into
    // one entry.
    EXPECT_THAT(CourseOfLevel(game),
                ElementsAre("InfoEvent_LevelInfo", "LevelEvent_Open", "LevelEvent_LevelStart",
                            "LevelEvent_Score", "LevelEvent_LevelEnd"));
    const auto objective = game.Messages("InfoEvent_LevelInfo").at(0)["objectiveTypeInfo"].at(0);
    EXPECT_EQ(objective["objectiveType"], "Defense");
    // The expected value is a list with a single id, so the gates must be the objective's only
    // object.
    EXPECT_EQ(objective["objectIDs"], nlohmann::json({game.Get<CastleGates>("CastleGates").ObjectID()}));
    const auto end = game.Messages("LevelEvent_LevelEnd").at(0);
    EXPECT_EQ(end["levelOutcome"], "success");
    // The metadata is kept as text, so the check looks for a piece of its JSON in whatever batches
    // reached the local server.
    EXPECT_THAT(game.server.Batches(),
                testing::Contains(testing::Field(&localserver::StoredBatch::metaData,
                                                 testing::HasSubstr(R"("level-won":1)"))));
    EXPECT_EQ(end["levelScore"], game.Messages("LevelEvent_Score").back()["scoreOverall"]);
    // A level built from a changed file saves its result under "Test", not under the name of the
    // level it came from. The record is copied here, so the replay cannot alter what it is
    // compared with.
    const LevelData best = game.Saved().getLevelData("Test");
    EXPECT_EQ(end["levelScore"], best.score);

    game.Open("LevelCompleteRollout/RestartRollout");
    ASSERT_TRUE(game.player.WatchIntro());
    // Waiting 25 seconds in play costs part of the time award, which makes the second win score
    // less than the first.
    game.Run(25s);
    ASSERT_TRUE(game.player.PlayLevel());
    const LevelData after = game.Saved().getLevelData("Test");
    EXPECT_LT(game.Level().Score(), best.score);
    // Score, stars and time keep the better run's values, while the count of flicked balloons
    // below is a running total that grows with each run.
    EXPECT_EQ(std::tie(after.score, after.stars, after.bestTime),
              std::tie(best.score, best.stars, best.bestTime));
    EXPECT_EQ(after.balloonsFlicked, best.balloonsFlicked + game.Level().BalloonsFlicked());
}

// Forces a defeat through the gates' health, then checks that it is final, reported once and
// followed by a fresh instance on restart.
TEST(DefenceLevel, FallenGatesFailOnceDisableContinueAndARestartIsANewInstance)
{
    DefenceGame game("Defend_The_Gates", Skirmish);
    ASSERT_TRUE(game.player.WatchIntro());
    auto& gates = game.Get<Attribute_Basic>("CastleGates");
    // The gates fall, recover and fall again within one frame's work. The second fall must not
    // report a second end, which the count of LevelEnd messages checks later.
    gates.SetHealth(0);
    gates.SetHealth(5);
    gates.SetHealth(0);
    // A tap on pause straight after the fall must not turn Defeat into Paused.
    game.player.Tap("TopRightAnchor/PauseButton");
    EXPECT_TRUE(game.Level().IsInState(LevelController::States::Defeat));
    EXPECT_EQ(game.Words("GlobalTextOverlay"), "You lose");

    ASSERT_TRUE(game.UntilLevelIs(LevelController::States::Finish));
    game.Run(1s);
    // Taps the continue button, which must stay disabled. That the level is still there for the
    // checks below shows that the tap led nowhere.
    game.Open("ContinueRollout");
    EXPECT_EQ(game.SpriteOf("ContinueRollout"), "lc_nextlevel_btn_d");
    // The level was never won here, so there is no best time to show and its caption stays hidden.
    EXPECT_EQ(game.Words("LevelEndChalkboard/Timer/BestTimeText"), "");
    EXPECT_FALSE(game.Shows("LevelEndChalkboard/Timer/BestCaption"));
    const auto ends = game.Messages("LevelEvent_LevelEnd");
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_EQ(ends[0]["levelOutcome"], "failure");

    game.Open("LevelCompleteRollout/RestartRollout");
    const auto opens = game.Messages("LevelEvent_Open");
    ASSERT_EQ(opens.size(), 2U);
    // A restart opens the next instance, for example 5 after 4, and the first one is closed
    // exactly once.
    EXPECT_EQ(opens[1]["levelInstanceID"], opens[0]["levelInstanceID"].get<int>() + 1);
    EXPECT_EQ(game.Messages("LevelEvent_Close").size(), 1U);
}

// Compares two clocks across a pause: gameplay time stands still, level time goes on.
TEST(DefenceLevel, OnlyPlayCanBePausedAndThenOnlyTheLevelClockRuns)
{
    DefenceGame game("Tutorial_Fill");
    // Still in the intro, where the pause button must have no effect.
    game.Run(0.5s);
    game.player.Tap("TopRightAnchor/PauseButton");
    EXPECT_FALSE(game.Shows("PauseOverlay"));
    EXPECT_EQ(game.Level().GetProgressBar()->CurrentValue(), 150);
    ASSERT_TRUE(game.player.WatchIntro());

    // Losing the focus pauses the game, and getting it back does not resume it. This gives the
    // first "Pause" in the list below.
    game.SetFocus(false);
    game.SetFocus(true);
    const LevelValues before = game.Level().CurrentLevelValues();
    const std::string timer = game.Words("HUD/Timer/Value");
    game.Run(3s);
    EXPECT_EQ(game.Words("PauseOverlay/LevelName"), "Pump It Up");
    EXPECT_EQ(game.Words("HUD/Timer/Value"), timer);
    EXPECT_EQ(game.Level().TimeInGameplay(), before.gameplayTime);
    // Three seconds pass on the level clock, within a tenth to allow for whole frames.
    EXPECT_NEAR(game.Level().CurrentLevelTime(), before.levelTime + 3, 0.1);

    // Starting from a paused game, three presses resume, pause and resume. With the pause from the
    // lost focus that makes four messages, and the game is left running, as PlayLevel needs.
    for (int press = 0; press < 3; ++press)
        game.player.Tap("TopRightAnchor/PauseButton");
    std::vector<std::string> states;
    for (const auto& message : game.Messages("LevelEvent_Pause"))
        states.push_back(message["newState"]);
    EXPECT_THAT(states, ElementsAre("Pause", "Resume", "Pause", "Resume"));
    ASSERT_TRUE(game.player.PlayLevel());
    // The messages and the controller count flicks separately, so this catches one that is counted
    // but not reported, or the reverse.
    EXPECT_EQ(game.Messages("BalloonEvent_Flick").size(),
              static_cast<std::size_t>(game.Level().BalloonsFlicked()));
}

// Tries the back key in the intro, in play, when paused and after the end. Only the two presses in
// the middle may have an effect, hence two pause messages in all.
TEST(DefenceLevel, TheBackKeyPausesAndResumesPlayAlone)
{
    DefenceGame game("Defend_The_Gates", Skirmish);
    game.Run(0.5s);
    game.Back();
    EXPECT_FALSE(game.Shows("PauseOverlay"));
    ASSERT_TRUE(game.player.WatchIntro());

    game.Back();
    EXPECT_TRUE(game.Level().IsInState(LevelController::States::Paused));
    EXPECT_TRUE(game.Shows("PauseOverlay"));
    game.Back();
    EXPECT_TRUE(game.Level().IsInState(LevelController::States::Gameplay));
    EXPECT_FALSE(game.Shows("PauseOverlay"));

    ASSERT_TRUE(game.player.PlayLevel());
    game.Back();
    game.Run(1s);
    EXPECT_TRUE(game.Level().IsInState(LevelController::States::Finish));
    EXPECT_FALSE(game.Shows("PauseOverlay"));
    EXPECT_EQ(game.Messages("LevelEvent_Pause").size(), 2U);
}

// Throws one balloon of the wrong size and one of the right size at the same target, so that the
// size alone decides whether it is completed.
TEST(DefenceLevel, TheLoadedBalloonShowsTheSizeThatTheTargetsAskFor)
{
    DefenceGame game("Tutorial_Fill");
    ASSERT_TRUE(game.player.WatchIntro() && game.hand.WaitForBalloon());
    const auto targets = Scene::FindAll<LearnFillTarget>();
    // The target furthest to the right counts as the nearest. max_element returns an iterator to a
    // pointer, which is why it is dereferenced twice.
    LearnFillTarget& nearest = **std::ranges::max_element(
        targets, {}, [](const LearnFillTarget* target) { return target->Object().Position().x; });
    const std::string asked = game.Get<TextRenderer>(nearest.Object().Path() + "/AnimatedSprite/Mark").text;
    // Aims 4 units above the target's position. Both throws share this aim, so they differ only in
    // size.
    const auto throwAtTarget = [&] { game.hand.FlickAt(Vec2(nearest.Object().Position()) + Vec2(0, 4)); };

    EXPECT_EQ(game.Words("StageBadge/Badge/Number"), "1");
    // The first balloon has size 1, so the test means something only if the target asks for
    // another size.
    EXPECT_NE(asked, "1");
    // The badge's centre is turned from world units into pixels, to prove that the player can
    // really see it.
    const Vec2 badge = LauncherHand::Pixel(game.Get<SpriteRenderer>("StageBadge/Badge").Bounds().Centre());
    const Rect screen{.max = {Screen::Width(), Screen::Height()}};
    EXPECT_TRUE(screen.Contains(badge));
    throwAtTarget();
    // Once the balloon has left, no size may be shown until the next one is loaded.
    EXPECT_FALSE(game.Shows("StageBadge/Badge"));
    game.Run(2s);
    EXPECT_FALSE(nearest.IsComplete());

    ASSERT_TRUE(game.hand.WaitForBalloon() && game.hand.PumpTo(std::stoi(asked)));
    EXPECT_EQ(game.Words("StageBadge/Badge/Number"), asked);
    throwAtTarget();
    EXPECT_TRUE(game.Until([&] { return nearest.IsComplete(); }, 3s));
}

// Running out of time leads to the Defeat state, yet the player reads "Level Complete" and the
// report says "neutral", unlike the fallen gates, which give "You lose" and "failure".
TEST(DefenceLevel, ATimeOutIsANeutralDefeat)
{
    DefenceGame game("Tutorial_Fill", [](LevelFile& file) { file.seconds = 1; });
    ASSERT_TRUE(game.player.WatchIntro());
    ASSERT_TRUE(game.UntilLevelIs(LevelController::States::Defeat));
    EXPECT_EQ(game.Words("HUD/Timer/Value"), "0.00");
    EXPECT_EQ(game.Words("GlobalTextOverlay"), "Level Complete");
    EXPECT_EQ(game.Messages("LevelEvent_LevelEnd").at(0)["levelOutcome"], "neutral");
}

TEST(DefenceLevel, TheTimeAwardFallsBetweenTheParTimesEvenIfTheyAreEqual)
{
    // Each row holds the two par times and the points expected out of 10. A win soon after 0 on a
    // span of 1000 seconds loses only a little and gives 9. A win before the first time gives all
    // 10, one after the second gives 0. Equal times leave no span to divide by and must still give
    // all or nothing.
    const std::pair<std::array<float, 2>, int> cases[] = {
        {{0, 1000}, 9}, {{500, 900}, 10}, {{0, 1}, 0}, {{500, 500}, 10}, {{1, 1}, 0}};
    for (const auto& [parTimes, award] : cases) {
        // The game keeps a copy of this lambda for building the scene. It refers to a row of the
        // array, which outlives the game.
        DefenceGame game("Defend_The_Gates", [&parTimes = parTimes](LevelFile& file) {
            Skirmish(file);
            file.timeAward = 10;
            file.parTimes = parTimes;
        });
        ASSERT_TRUE(game.player.PlayLevel());
        EXPECT_EQ(game.Level().GetScoreByType(LevelController::ScoreType::TIME_VS_PAR), award) << parTimes[1];
    }
}

/// The lines that the end screen counts up, as their caption's key and points, in order.
std::vector<std::pair<std::string, std::string>> CountedLines(DefenceGame& game)
{
    std::vector<std::pair<std::string, std::string>> lines;
    // Watches frame by frame, since a line is recorded when it is first seen. The wait ends at the
    // first label without a "Points" child, or fails after 30 seconds.
    EXPECT_TRUE(game.Until(
        [&] {
            for (SceneObject* label : game.Object("ScoreLabelRoot").Children()) {
                const auto* points = label->Find<TextRenderer>("Points");
                if (!points)
                    return true; // the closing label, which says where the result goes
                // A label with the same name as the last entry is the same line still on show, so
                // it is not added again.
                if (lines.empty() || lines.back().first != label->name)
                    lines.emplace_back(label->name, points->text);
            }
            return false;
        },
        30s));
    return lines;
}

// Earns points of several kinds in one level, then checks that the lines on the end screen add up
// to the saved score, the displayed score and the controller's score.
TEST(DefenceLevel, TheEndScreenCountsEveryPointThatWasEarned)
{
    DefenceGame game("Defend_The_Gates", [](LevelFile& file) {
        Skirmish(file);
        // The last number is the goal's reward; it returns below as the "7" of the goal's line.
        file.goal = {LevelFile::GoalKind::Unharmed, 0, 7};
        // The second mark is low and the third out of reach, so that the result shows two stars
        // and a partly filled beaker.
        file.stars = {10, 20, 1000};
        file.pieces = {{.kind = drenchford::ScoreBucket(), .x = 4, .lane = 4}};
    });
    ASSERT_TRUE(game.player.WatchIntro());
    ASSERT_TRUE(game.hand.WaitForBalloon() && game.hand.PumpTo(3));
    game.hand.LobAt(Vec2(game.Object("ScoreBucket").Position()) + Vec2(0, 3));
    // The bucket's points must arrive before the fight goes on, as the level could otherwise end
    // without them.
    ASSERT_TRUE(
        game.Until([&] { return game.Level().GetScoreByType(LevelController::ScoreType::MISC) > 0; }));
    ASSERT_TRUE(game.player.PlayLevel());

    const auto lines = CountedLines(game);
    std::vector<std::string> captions;
    int counted = 0;
    for (const auto& [caption, points] : lines) {
        captions.push_back(caption);
        counted += std::stoi(points);
    }
    // Fixes number and order of the lines, on which the index 4 for the goal's line depends.
    ASSERT_THAT(captions, ElementsAre("DF_Score_Creeps", "DF_Score_Gates", "DF_Score_Balloons",
                                      "DF_Score_Bucket", "DF_Goal_Title", "DF_Score_Time"));
    EXPECT_EQ(lines.at(4).second, "7");
    const int saved = game.Saved().getLevelData("Test").score;
    EXPECT_EQ(counted, saved);
    EXPECT_EQ(game.Words("ScoreBox/ScoreText"), std::to_string(saved));
    EXPECT_EQ(saved, game.Level().Score());

    EXPECT_EQ(game.Words("LevelEndChalkboard/CompleteText"), "Complete");
    EXPECT_TRUE(game.Shows("Timer/BestCaption"));
    EXPECT_EQ(game.SpriteOf("LevelEndChalkboard/Hat"), "LC_hat_success");
    EXPECT_TRUE(game.Shows("BeakerAndStars/Star2"));
    EXPECT_FALSE(game.Shows("BeakerAndStars/Star3"));
    // The beaker fills from the second mark, 20, to the third, 1000, a span of 980. A score of 510
    // would give (510 - 20) / 980 = 0.5 and put the cap at -0.3155 + 0.5 * 2.3731, about 0.871.
    const float share = static_cast<float>(saved - 20) / 980;
    EXPECT_NEAR(game.Object("BeakerFillCap").LocalPosition().y, -0.3155F + share * 2.3731F, 0.001);
}

// Plays the same skirmish once for each row, with a different goal and at most one throw
// beforehand that is meant to miss the imp.
TEST(Subobjectives, AreJudgedAtVictory)
{
    using enum LevelFile::GoalKind;
    struct Case {
        LevelFile::Goal goal;
        std::optional<Vec2> strayThrow;
        bool met;
    };
    constexpr Vec2 Ground{8, -14};
    constexpr Vec2 Sky{-5, 18};
    // An empty second field means no stray throw. The rows come mostly in pairs around a limit:
    // with one stray, a limit of 9 throws is kept but a limit of 1 is broken, because the win
    // takes a throw too. One high throw satisfies a lob share of 0.2 if there are at most five
    // throws. Two pool kills are impossible with a single imp.
    const Case cases[] = {
        {{NoMiss}, {}, true},           {{NoMiss}, Ground, false},
        {{FewThrows, 9}, Ground, true}, {{FewThrows, 1}, Ground, false},
        {{Time, 60}, {}, true},         {{Time, 1}, {}, false},
        {{Lob, 0.2F}, Sky, true},       {{Lob, 0.2F}, Ground, false},
        {{Unharmed}, {}, true},         {{PoolKills, 2}, {}, false},
        {{Flowers}, {}, false},
    };
    for (const Case& row : cases) {
        // Prints the row's index on failure. The subtraction works because row is a reference into
        // the array, not a copy.
        SCOPED_TRACE(&row - cases);
        DefenceGame game("Defend_The_Gates", [&row](LevelFile& file) {
            Skirmish(file);
            file.goal = row.goal;
        });
        ASSERT_TRUE(game.player.WatchIntro() && game.hand.WaitForBalloon());
        // Thrown before PlayLevel takes over, so it counts among the level's throws.
        if (row.strayThrow)
            game.hand.FlickAt(*row.strayThrow);
        ASSERT_TRUE(game.player.PlayLevel());
        EXPECT_EQ(game.Level().SubobjectiveComplete, row.met);
    }
}

// Wins with one throw and no further help, so the puddle must do the work.
TEST(Subobjectives, APuddleThatPutsACreepOutCounts)
{
    DefenceGame game("Defend_The_Gates", [](LevelFile& file) {
        Skirmish(file);
        file.goal = {LevelFile::GoalKind::PoolKills, 1};
    });
    ASSERT_TRUE(game.player.WatchIntro());
    ASSERT_TRUE(game.hand.WaitForBalloon() && game.hand.PumpTo(3));
    // The imp has just passed x = 2 when the balloon is thrown at x = 15, well ahead of it. It has
    // to walk into the puddle instead of being hit.
    ASSERT_TRUE(game.Until([&] { return game.Object("Imp").Position().x > 2; }, 20s));
    game.hand.FlickAt({15, -14});
    ASSERT_TRUE(game.UntilLevelIs(LevelController::States::Victory, 20s));
    EXPECT_TRUE(game.Level().SubobjectiveComplete);
}

// Keeps the level as it is except for the goal, and judges the flowers at the end of normal play.
TEST(Subobjectives, AFlowerThatBloomedAndRanOffIsSaved)
{
    DefenceGame game("Tutorial_Flick_Flowers",
                     [](LevelFile& file) { file.goal = {LevelFile::GoalKind::Flowers}; });
    ASSERT_TRUE(game.player.PlayLevel());
    EXPECT_TRUE(game.Level().SubobjectiveComplete);
}

TEST(Subobjectives, DescribeThemselves)
{
    using enum LevelFile::GoalKind;
    const DefenceGame game("000_05_Credits");
    // The limit itself is allowed: 3 throws read as "fewer than 4", and a limit of 1 has a
    // sentence of its own. A lob share of 0.5 is shown as 50%, and seconds keep their decimals.
    EXPECT_EQ(drenchford::DescribeGoal({FewThrows, 1}), "Throw a single balloon!");
    EXPECT_EQ(drenchford::DescribeGoal({FewThrows, 3}), "Throw fewer than 4 balloons!");
    EXPECT_EQ(drenchford::DescribeGoal({Lob, 0.5F}), "Lob 50% of your balloons above the Contraption!");
    EXPECT_EQ(drenchford::DescribeGoal({Time, 7.5F}), "Finish in under 7.5 seconds!");
}

// Covers three ways to fail: JSON that breaks off, valid JSON with an unknown word, and a file
// that does not exist. Each must give an empty result and log the level's name with the reason.
TEST(DefenceLevelFile, ABadOneIsRefusedWithItsNameAndTheReason)
{
    LogWatcher log;
    // The errors are announced before the calls that cause them.
    log.ExpectError("Broken is refused: [json.exception.parse_error");
    log.ExpectError("Odd is refused: unknown word \"picnic\"");
    log.ExpectError("Absent has no file");
    EXPECT_FALSE(LevelFile::Parse("Broken", "{"));
    EXPECT_FALSE(
        LevelFile::Parse("Odd", R"({"id":1, "title":"", "next":"", "light":"day", "objective":"picnic"})"));
    EXPECT_FALSE(LevelFile::Load("Absent"));
}

} // namespace

} // namespace zelmo
