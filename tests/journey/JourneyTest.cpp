/*
 * Plays the combined app from sign-up through its three games and then compares the sessions that
 * the local server recorded with what whole games must give. SignUp comes first, and each Play
 * starts and ends on the landing page, so the games can follow one another. The second test adds
 * failing uploads and restarts between games, yet expects the same record as the undisturbed run.
 */
#include "support/app/FrontEnd.h"
#include "support/app/ServerRecord.h"
#include "support/players/DefencePlayer.h"
#include "support/players/MazePlayer.h"
#include "support/players/RestaurantPlayer.h"
#include "telemetry/Logger.h"

namespace zelmo {
namespace {

using localserver::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

/// A new user's way through the combined app, by touch alone.
struct Journey : testing::Test {
    FrontEnd phone{AppOptions{.product = Product::Combined}};
    localserver::User grace{
        .id = {}, .email = "grace@example.test", .password = "Hopper-1906", .token = {}, .loginLink = {}};

    void SignUp()
    {
        // Set before the opening, so that the whole journey runs at 0.04 seconds a frame, or 25
        // frames to a second.
        phone.frameSeconds = 0.04;
        phone.SkipOpening();
        phone.Click("Button_GetStarted");
        phone.Register(grace.email, grace.password);
    }

    // Needs the landing page with the button on it, and settles there again for the next game. A
    // failed ASSERT leaves only this method, so callers wrap the run in ASSERT_NO_FATAL_FAILURE.
    void Play(std::string_view button, std::string_view firstScene, const std::function<bool()>& playGame)
    {
        phone.Click(button);
        ASSERT_TRUE(phone.UntilScene(firstScene, 30s));
        ASSERT_TRUE(playGame());
        ASSERT_TRUE(phone.UntilScene("Landing", 30s));
        phone.Settle();
    }

    // The callback also runs after the last game, and must bring the app back to the landing page
    // for the next one.
    void PlayAllThree(const std::function<void()>& afterEach = [] {})
    {
        Play("Button_PlayPX", "Level_Intro_HowTo", [this] { return MazePlayer(phone).PlayGame(); });
        afterEach();
        Play("Button_PlayZB", "Tutorial", [this] { return RestaurantPlayer(phone).PlayGame(); });
        afterEach();
        Play("Button_PlayDF", "Tutorial_Flick_Flowers", [this] { return DefencePlayer(phone).PlayGame(); });
        afterEach();
    }

    /// Each game has one session, which is numbered from 0 without a gap and reaches its last level's end.
    void ExpectThreeWholeSessions()
    {
        phone.Messages();
        ExpectNumberedWithoutGaps(phone.server);
        // ElementsAre compares order and number too, so an extra session for one game fails even
        // if the level ends add up.
        EXPECT_THAT(LevelEndsBySession(phone.server),
                    ElementsAre(Pair(localserver::MazeGame, 21), Pair(localserver::RestaurantGame, 4),
                                Pair(localserver::DefenceGame, 8)));
    }
};

TEST_F(Journey, ThreeGamesGiveThreeWholeSessionsAndTheTalents)
{
    SignUp();
    ASSERT_NO_FATAL_FAILURE(PlayAllThree());

    ExpectThreeWholeSessions();
    phone.Run(2s);
    EXPECT_EQ(phone.LandingState(), "zelmos");
    EXPECT_THAT(phone.Object("ScrollView_TopZelmos/Viewport/Content").Children(), Not(IsEmpty()));
}

TEST_F(Journey, LosesNothingWhenUploadsFailAndTheAppRestartsBetweenGames)
{
    SignUp();
    // Only the message uploads fail, so registration and the logins after each restart are still
    // answered.
    phone.server.InjectRandomly("/messages/from/",
                                {Fault::Answer(500), Fault::DropBefore(), Fault::DropAfter()}, 0.5, 1);
    ASSERT_NO_FATAL_FAILURE(PlayAllThree([this] {
        phone.Restart();
        phone.SkipOpening();
        phone.LogIn(grace);
    }));

    // Cleared before the wait, so that what is still unsent can get through.
    phone.server.ClearFaults();
    // A round that is sitting out its last failure ignores a call to retry.
    ASSERT_TRUE(phone.Until([this] { return !phone.Service<Logger>().SendingData(); }, 60s));
    ExpectThreeWholeSessions();
}

} // namespace
} // namespace zelmo
