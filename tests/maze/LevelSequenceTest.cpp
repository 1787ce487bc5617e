/*
 * The tests check which maze levels are played and in which order, whether the list comes from the
 * server or is the default of 21. Numbers pass through GameInfo into LevelController_PX, which
 * turns them into scene names, leads from one level to the next and finally leaves for the Landing
 * scene. Some tests play whole games through MazePlayer, while others ask the controller directly.
 * The controller's list is static, so a test that changes the numbers by hand must have it built
 * anew.
 */
#include "MazePhone.h"

#include "core/save/GameDataManager.h"
#include "engine/scene/SceneLoader.h"
#include "maze/LevelController_PX.h"
#include "server/UserAuthenticator.h"
#include "support/app/FrontEnd.h"
#include "telemetry/Logger.h"

namespace zelmo {
namespace {

using testing::ElementsAre;

// Setting LevelList alone is not enough: the controller works from its own list, which
// Reinitialize rebuilds from these numbers.
void UseLevelNumbers(const AppPhone& phone, std::vector<int> numbers)
{
    phone.Service<GameInfo>().LevelList = std::move(numbers);
    LevelController_PX::Reinitialize();
}

TEST(LevelSequence, PlaysTheLevelsThatTheServerNamesAndThenEndsTheGame)
{
    AppPhone phone([](Scene&) {}, GameInfo::GAME_PX);
    GameInfo& gameInfo = phone.Service<GameInfo>();
    gameInfo.LevelCount = 2;
    // Five numbers shrink to a list of three. The second 5 is not played again, and LevelCount,
    // though 2 at the start, does not cut the game short.
    phone.server.SetMazeLevels({5, 12, 5, 40, 99});
    phone.Service<Logger>().NewSession();
    // The numbers arrive only some time after the session starts. Asking for the first scene
    // earlier could still give the default one.
    ASSERT_TRUE(phone.Until([&] { return gameInfo.LevelListSize == 3; }));
    SceneLoader::Load(LevelController_PX::GetFirstLevelSceneName());
    phone.Step();

    ASSERT_TRUE(MazePlayer(phone).PlayGame());

    EXPECT_THAT(phone.Messages("LevelEvent_LevelEnd"),
                ElementsAre(Carries(R"({"levelID": 5, "levelName": "Level_SetShift_Normal_Square_A"})"),
                            Carries(R"({"levelID": 12, "levelName": "Level_Linked_Brick_A"})"),
                            Carries(R"({"levelID": 0, "levelName": "Level_Intro_HowTo"})")));
    EXPECT_TRUE(gameInfo.CompletedGamePX);
    EXPECT_EQ(gameInfo.CompletedGameCount, 1);
    EXPECT_EQ(gameInfo.LevelCount, 0);
}

TEST(LevelSequence, ByDefaultRunsThroughTwentyOneLevels)
{
    AppPhone phone({.scene = "Level_Intro_HowTo"});
    // Longer frames keep the number of steps down over 21 whole levels.
    phone.frameSeconds = 0.1;

    ASSERT_TRUE(MazePlayer(phone).PlayGame());

    std::vector<int> won;
    for (const auto& end : phone.Messages("LevelEvent_LevelEnd"))
        if (end["levelOutcome"] == "won")
            won.push_back(end["levelID"]);
    EXPECT_THAT(won,
                ElementsAre(0, 9, 11, 5, 10, 22, 23, 21, 39, 41, 7, 37, 27, 43, 16, 12, 18, 6, 13, 17, 14));
    EXPECT_EQ(SceneLoader::CurrentName(), "RotateToVertical");
}

TEST(LevelSequence, GoesOnAfterARestartWhereTheAccountLeftOff)
{
    FrontEnd phone(AppOptions{.product = Product::Combined, .server = {.mazeLevels = {3, 12, 5}}});
    const localserver::User ada = phone.server.CreateUser();
    // Used twice, because after a restart the player passes through the opening and logs in again.
    const auto startMaze = [&] {
        phone.SkipOpening();
        phone.LogIn(ada);
        phone.Click("Button_PlayPX");
    };
    startMaze();
    ASSERT_TRUE(phone.UntilScene("Level_Intro_HowTo", 30s));
    ASSERT_TRUE(MazePlayer(phone).WinLevel());
    ASSERT_TRUE(phone.UntilScene("Level_Linked_Brick_A", 30s));

    phone.Restart();
    startMaze();
    ASSERT_TRUE(phone.UntilScene("Level_Linked_Brick_A", 30s));
    // The level won before the restart is gone from the list, so the game resumes with the
    // remaining two in the server's order.
    EXPECT_THAT(LevelController_PX::GetLevelList(),
                ElementsAre("Level_Linked_Brick_A", "Level_SetShift_Normal_Square_A"));
    ASSERT_TRUE(MazePlayer(phone).PlayGame());
    ASSERT_TRUE(phone.UntilScene("Landing", 30s));
    phone.Settle();
    EXPECT_TRUE(phone.Service<GameInfo>().CompletedGamePX);
}

TEST(LevelSequence, StaysAsItIsWhenNoNumberNamesALevel)
{
    const AppPhone phone;
    UseLevelNumbers(phone, {-1, 51});

    // With no usable number the default list of 21 stays in place instead of an empty one.
    EXPECT_EQ(LevelController_PX::GetLevelList().size(), 21U);
    EXPECT_EQ(phone.Service<GameInfo>().LevelListSize, 21);
}

TEST(LevelSequence, SavesTheFinishedGameUnlessThePlayerIsAGuest)
{
    for (const bool guest : {true, false}) {
        AppPhone phone([](Scene&) {}, GameInfo::GAME_PX);
        phone.Service<UserAuthenticator>().UnregisteredSession = guest;

        // This level is the last of the default list, so going on from it finishes the game.
        LevelController_PX::GoToNextLevel("Level_Linked_Difficult_A");

        // Landing is the destination, but RotateToVertical is shown on the way there, which is why
        // the next line waits for that scene.
        EXPECT_EQ(phone.Service<GameInfo>().TransitionToScene, "Landing");
        ASSERT_TRUE(phone.UntilScene("RotateToVertical"));
        // Restarting makes the check read what was really saved, not what was still in memory.
        phone.Restart();
        EXPECT_EQ(phone.Service<GameDataManager>().Data().completedGamePX, !guest);
    }
}

TEST(LevelSequence, IsDividedIntoAtMostTenSections)
{
    const AppPhone phone;
    // For each level, the section that it closes, or a dot.
    const auto closedSections = [] {
        std::string closed;
        for (const std::string& level : LevelController_PX::GetLevelList()) {
            const bool closes = LevelController_PX::IsSectionCompleted(level);
            closed += closes ? std::to_string(LevelController_PX::GetSection(level)) : ".";
        }
        return fmt::format("{} of {}", closed, LevelController_PX::GetTotalSections());
    };

    // The first section takes three levels and the other nine take two each: 3 + 9 * 2 = 21.
    EXPECT_EQ(closedSections(), "..1.2.3.4.5.6.7.8.9.10 of 10");
    UseLevelNumbers(phone, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // The k-th of n levels closes a section when k * 10 / n, rounded down, goes up. With n = 12,
    // level 1 gives 0, level 2 gives 1, level 6 gives 5 and level 7 still 5, hence the two dots.
    EXPECT_EQ(closedSections(), ".12345.678910 of 10");
    UseLevelNumbers(phone, {1, 2, 4});
    // With fewer than ten levels, each one is a section of its own.
    EXPECT_EQ(closedSections(), "123 of 3");
}

} // namespace
} // namespace zelmo
