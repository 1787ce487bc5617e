/*
 * The debug buttons are pressed as a developer would press them, through the tab and then the
 * button, and their effect is read from the services, the local server, the log or the current
 * scene. What a button does depends on the scene it is pressed in, so each case first goes to the
 * right one. The last case turns this round and makes sure that the products meant for players
 * contain neither the tab nor the debug scenes.
 */
#include "core/services/GameInfo.h"
#include "core/text/Localizer.h"
#include "debug/scenes/DebugScenes.h"
#include "server/UserAuthenticator.h"
#include "support/app/AppPhone.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

using Flags = std::array<bool, 3>; ///< Plexaro, Tepanyo, Drenchford

// The first wait lets the scene settle, the last one lets the button take effect, including a
// change of scene. Texts are checked for overflow while the tab is open, so each press checks the
// buttons of its scene as well.
void PressDebugButton(AppPhone& phone, const std::string& label)
{
    phone.Run(500ms);
    phone.Tap("Debug_Tab");
    EXPECT_THAT(phone.OverflowingTexts(), testing::IsEmpty());
    phone.Tap("Debug_" + label);
    phone.Run(500ms);
}

TEST(DebugButtons, SetWhichGamesAreCompleted)
{
    struct Case {
        const char* button;
        Flags completed;
    };
    // The short labels name the games that are still to be played: "PX" leaves Plexaro open and
    // completes the other two. The last three rows build on each other instead. "All" opens every
    // game, then each full name completes its own, until after "Plexaro" all three are done. The
    // order of the rows must stay.
    const Case cases[] = {
        {"PX", {false, true, true}},       {"ZB", {true, false, true}},
        {"DF", {true, true, false}},       {"ZB, DF", {true, false, false}},
        {"PX, DF", {false, true, false}},  {"PX, ZB", {false, false, true}},
        {"None", {true, true, true}},      {"All", {false, false, false}},
        {"Tepanyo", {false, true, false}}, {"Drenchford", {false, true, true}},
        {"Plexaro", {true, true, true}},
    };
    AppPhone phone(AppOptions{.scene = "Landing"});
    const auto user = phone.server.CreateUser();
    phone.server.MarkPlayed(user, GameInfo::GameNamePX); // so that "Zelmos" has talents to show
    phone.SignIn(user);
    PressDebugButton(phone, "GamesStatus");

    const auto& info = phone.Service<GameInfo>();
    for (const auto& [button, completed] : cases) {
        SCOPED_TRACE(button);
        PressDebugButton(phone, button);
        EXPECT_EQ((Flags{info.CompletedGamePX, info.CompletedGameTY, info.CompletedGameDF}), completed);
        // With all games completed the button leads on to "Zelmos". "None" gets there in the
        // middle of the list, so the next button must be within reach from that scene too.
        EXPECT_EQ(SceneLoader::CurrentName(),
                  (completed == Flags{true, true, true} ? "Zelmos" : "GamesStatus"));
    }
}

TEST(DebugButtons, SkipAGameAndSwitchTheLanguage)
{
    AppPhone phone(AppOptions{.scene = "Landing"});
    PressDebugButton(phone, "Tepanyo");
    const auto& info = phone.Service<GameInfo>();
    // In "Landing" the label "Tepanyo" skips the game, whereas in "GamesStatus" it completes it.
    EXPECT_EQ((Flags{info.SkipGamePX, info.SkipGameTY, info.SkipGameDF}), (Flags{false, true, false}));
    EXPECT_FALSE(info.CompletedGameTY);

    // Each press switches to the other language, so the second one returns to English.
    for (const char* language : {"ar", "en"}) {
        PressDebugButton(phone, "Language");
        EXPECT_EQ(Localizer::Language(), language);
    }
    // The choice still counts as overridden after the way back.
    EXPECT_TRUE(*Localizer::Overridden);
}

TEST(DebugButtons, FakeLinksAndQueriesReachTheServer)
{
    AppPhone phone(AppOptions{.scene = "Intro_Vertical"});
    PressDebugButton(phone, "Login link");
    EXPECT_EQ(SceneLoader::CurrentName(), "Common_FrontEnd");
    // Signing in needs an answer from the server, so it is waited for and not expected at once.
    ASSERT_TRUE(phone.Until([&] { return phone.Service<UserAuthenticator>().isLoggedIn(); }));

    SceneLoader::Load("Landing");
    // Requests that the scene makes on its own should be over before they are counted, or the
    // query would not be the only new one.
    phone.Run(1s);
    const std::size_t requestsBefore = phone.server.Requests().size();
    PressDebugButton(phone, "User query");
    ASSERT_EQ(phone.server.Requests().size(), requestsBefore + 1);
    EXPECT_EQ(phone.server.Requests().back().path, "/graphql");

    PressDebugButton(phone, "Campaign link");
    EXPECT_TRUE(phone.Shows("Popup_CampaignConfirmation"));
}

TEST(DebugButtons, LogTheCannedReply)
{
    AppPhone phone(AppOptions{.scene = "Landing"});
    PressDebugButton(phone, "Canned reply");
    for (const char* line : {"tester@example.test", "appliedJobs is empty", "zb status: none"})
        EXPECT_EQ(phone.log.Count(line), 1) << line;
}

TEST(DebugButtons, TheFrameTimeGoesAlongToOtherScenes)
{
    AppPhone phone(AppOptions{.scene = "Landing"});
    PressDebugButton(phone, "Frame time");
    // The display is switched on in one scene and off in another, so both its state and the button
    // must carry over.
    PressDebugButton(phone, "Intro_Vertical");
    EXPECT_TRUE(phone.Shows("FPSDisplay"));
    PressDebugButton(phone, "Frame time");
    EXPECT_FALSE(phone.Shows("FPSDisplay"));
}

TEST(DebugButtons, PlayersHaveNeitherThemNorTheDebugScenes)
{
    using enum Product;
    // Unlike the tests above, each phone here is given a product.
    for (const Product product : {Combined, Plexaro, Tepanyo, Drenchford}) {
        AppPhone phone(AppOptions{.product = product});
        for (const char* scene : {"Intro_Vertical", "Landing"}) {
            SceneLoader::Load(scene);
            ASSERT_TRUE(phone.UntilScene(scene));
            EXPECT_FALSE(phone.Shows("Debug_Tab"));
        }
        for (const int game : {GameInfo::GAME_NONE, GameInfo::GAME_PX, GameInfo::GAME_TY, GameInfo::GAME_DF})
            for (const SceneEntry& entry : DebugScenesOfGame(game))
                EXPECT_FALSE(SceneLoader::Has(entry.name)) << entry.name;
    }
}

} // namespace
} // namespace zelmo
