#include "engine/platform/Links.h"
#include "support/app/FrontEnd.h"
#include "support/app/ServerRecord.h"
#include "support/players/DefencePlayer.h"
#include "support/players/MazePlayer.h"
#include "support/players/RestaurantPlayer.h"

namespace zelmo {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// A guest's way through a single-game product, by touch alone, from the splash on.
struct Guest : testing::Test {
    std::optional<FrontEnd> phone;

    /// Past the introduction, plays without an account and starts the only game.
    void StartPlaying(AppOptions app, std::string_view playButton, std::string_view firstScene)
    {
        phone.emplace(app);
        phone->frameSeconds = 0.04;
        phone->StartAsGuest(playButton);
        ASSERT_TRUE(phone->UntilScene(firstScene, 30s));
    }

    /// The game has handed back to the front end, which asks the guest to sign up.
    void ExpectTheRegisterUpsell()
    {
        ASSERT_TRUE(phone->UntilScene("Landing", 30s));
        phone->Settle();
        EXPECT_EQ(phone->HubState(), "registerUpsell");
        EXPECT_TRUE(phone->Shows("Button_Signup"));
    }

    /// Everything was sent in one session that no account opened, numbered from 0 without a gap.
    void ExpectOneGuestSession(std::string_view gameName, int levelEnds)
    {
        phone->Messages();
        ExpectNumberedWithoutGaps(phone->server);
        ASSERT_EQ(phone->server.Sessions().size(), 1U);
        const localserver::GameSession session = phone->server.Sessions().front();
        EXPECT_TRUE(session.openedAsGuest);
        EXPECT_EQ(session.accountId, localserver::NoAccount);
        EXPECT_THAT(LevelEndsBySession(phone->server), ElementsAre(Pair(gameName, levelEnds)));
    }
};

TEST_F(Guest, PlaysAShortPlexaroGameAndIsAskedToSignUp)
{
    StartPlaying({.product = Product::Plexaro, .server = {.mazeLevels = {0, 9}}}, "Button_PlayPX",
                 "Level_Intro_HowTo");
    ASSERT_TRUE(MazePlayer(*phone).PlayGame());

    ExpectTheRegisterUpsell();
    ExpectOneGuestSession(localserver::MazeGame, 2);
}

TEST_F(Guest, PlaysTheTepanyoTutorialAndALevel)
{
    StartPlaying({.product = Product::Tepanyo}, "Button_PlayTY", "Tutorial");
    RestaurantPlayer player(*phone);
    ASSERT_TRUE(player.PlayTutorial());
    ASSERT_TRUE(player.PlayLevel());
    ASSERT_TRUE(player.LeaveLevel());

    ExpectOneGuestSession(localserver::RestaurantGame, 1);
    EXPECT_EQ(phone->Messages("LevelEvent_LevelEnd").at(0)["levelID"], 1);
}

TEST_F(Guest, PlaysTheWholeDrenchfordCampaignAndSignsInAfterwards)
{
    StartPlaying({.product = Product::Drenchford}, "Button_PlayDF", "Tutorial_Flick_Flowers");
    ASSERT_TRUE(DefencePlayer(*phone).PlayGame());

    ExpectTheRegisterUpsell();
    ExpectOneGuestSession(localserver::DefenceGame, 8);

    const localserver::User ada = phone->server.CreateUser();
    phone->Click("Button_Signup");
    phone->Click("Button_LoginSignup");
    Links::Receive(ada.loginLink);
    phone->Settle();
    EXPECT_EQ(std::to_string(phone->server.Sessions().at(0).accountId), ada.id);
}

} // namespace
} // namespace zelmo
