/*
 * Plays a one-game app from its opening to its hub against a local server, and checks what the
 * screen shows, what the server received and where the app ends up. GoogleTest builds the shared
 * phone, server and user afresh for each test that uses the fixture. A test sets up a fault or a
 * link, presses buttons, lets the app settle and then reads texts, hub state or scene. A fault has
 * to be injected before the request it is meant for, and one injected without Always is used up by
 * a single request.
 */
#include "core/services/SceneManager_DF.h"
#include "engine/platform/Device.h"
#include "engine/platform/Links.h"
#include "server/UserAuthenticator.h"
#include "support/app/FrontEnd.h"
#include "support/players/MazePlayer.h"
#include "support/players/RestaurantPlayer.h"

namespace zelmo {
namespace {

using localserver::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The order of the members matters: server is a reference into phone, and ada is created through
// server, so phone has to come first. The account exists from the start, but the app is not signed
// in to it.
struct SingleGame : testing::Test {
    FrontEnd phone{AppOptions{.product = Product::Plexaro, .server = {.mazeLevels = {0}}}};
    localserver::LocalServer& server = phone.server;
    localserver::User ada = server.CreateUser();

    void OpenLoginLink()
    {
        Links::Receive(ada.loginLink);
        phone.Settle();
    }

    /// As a game does when it ends.
    void ReturnFromTheGame()
    {
        // The destination is stored before the rotation scene is loaded, so that it is in place
        // once that scene runs. The 15 seconds let the scene changes play out, and Settle then
        // waits for what they started.
        phone.Service<GameInfo>().TransitionToScene = "Landing";
        SceneLoader::Load("RotateToVertical");
        phone.Run(15s);
        phone.Settle();
    }
};

TEST_F(SingleGame, AGuestPlaysOnceAndALoginLinkThenClaimsTheSession)
{
    phone.SkipOpening();
    EXPECT_EQ(server.Requests("/eligibility").size(), 3U);
    phone.Click("Button_PlayNow");
    EXPECT_FALSE(phone.Shows("Button_PlayTY") || phone.Shows("Button_PlayDF"));
    // Clears the requests of the opening, so that at(0) below is the first request to
    // /gamesessions since the press. at throws if there is none, which fails the test instead of
    // reading past the end.
    server.ForgetRequests();
    phone.Click("Button_PlayPX");
    const auto creation = server.Requests("/gamesessions").at(0);
    EXPECT_EQ(creation.path, "/gamesessions/devices/" + Device::Id() + "/Plexaro/1.23.01");
    EXPECT_EQ(creation.Header("Authorization"), "");
    for (int tip = 1; tip <= 4; ++tip)
        phone.Click(fmt::format("Panel_Tips_{}/Button_Next", tip));
    phone.Run(1.5s);
    phone.Settle();
    EXPECT_THAT(phone.TextOf("Canvas/Text"), HasSubstr("Log in after the game"));
    ASSERT_TRUE(phone.UntilScene("Level_Intro_HowTo"));
    ASSERT_TRUE(MazePlayer(phone).PlayGame());

    ASSERT_TRUE(phone.UntilScene("Landing"));
    phone.Settle();
    EXPECT_EQ(phone.HubState(), "registerUpsell");
    phone.Click("Button_Cancel");
    EXPECT_TRUE(phone.Shows("Button_PlayPX/Checkmark"));
    phone.Click("Button_PlayPX");
    phone.Click("Button_Signup");
    phone.Click("Button_LoginSignup");
    EXPECT_THAT(Links::Opened(), ElementsAre(Settings::Current().signInPage));

    OpenLoginLink();
    phone.Click("Panel_ZelmoCodeUpsell/ScrollWindow/ScrollContent/Button_Cancel");
    EXPECT_EQ(phone.TextOf("Text_HelloUser"), "Welcome, Ada!");
    // One session in all shows that the sign-in took over the guest's session instead of creating
    // another. The size is asserted because the next line indexes the list, and the numeric
    // account id is turned into text to match ada.id.
    ASSERT_EQ(server.Sessions().size(), 1U);
    EXPECT_EQ(std::to_string(server.Sessions()[0].accountId), ada.id);
}

TEST_F(SingleGame, TheUpsellSaysThatItHoldsZelmosOnlyAfterAGame)
{
    // The full path picks the panel in the hub. The RegisterUpsell scene loaded further down has a
    // Text_Title1 of its own, which is read by its short name.
    constexpr const char* Title = "Panel_RegisterUpsell/ScrollWindow/ScrollContent/Text_Title1";
    phone.SkipOpening();
    phone.Click("Button_PlayNow");
    phone.Click("Button_MyZelmos");
    EXPECT_EQ(phone.TextOf(Title), "Sign up to earn zelmos");
    SceneLoader::Load("RegisterUpsell");
    phone.Settle();
    EXPECT_EQ(phone.TextOf("Text_Title1"), "Sign up to earn zelmos");

    phone.Service<GameInfo>().CompletedGamePX = true;
    ReturnFromTheGame();
    EXPECT_EQ(phone.HubState(), "registerUpsell");
    EXPECT_EQ(phone.TextOf(Title), "Well done! We have your zelmos.");
}

TEST_F(SingleGame, TypingAJobCodeEmptiesTheTitleAboveItForGood)
{
    constexpr const char* Title = "Panel_JobCode/ScrollWindow/ScrollContent/CanvasGroup/Label_JobCode";
    phone.SkipOpening();
    phone.Click("Button_PlayNow");
    phone.Click("Button_Menu");
    phone.Click("Button_ZelmoCode");
    EXPECT_EQ(phone.TextOf(Title), "Opportunity code");

    phone.Fill("InputField_JobCode", "SAMPLE");
    EXPECT_EQ(phone.TextOf(Title), "");
    // Changing the language writes the texts anew, which could bring the title back. The button
    // reading Senden proves that the change took effect while the title stayed empty.
    phone.Click("Button_Language");
    phone.Click("Button_German");
    EXPECT_EQ(phone.TextOf(Title), "");
    EXPECT_EQ(phone.TextOf("Panel_JobCode/ScrollWindow/ScrollContent/Button_Submit"), "Senden");
}

TEST(TepanyoApp, AGuestPlaysTheTutorialAndFourLevelsAndComesBackToTheFrontEnd)
{
    FrontEnd phone{AppOptions{.product = Product::Tepanyo}};
    phone.SkipOpening();
    phone.Click("Button_PlayNow");
    phone.Click("Button_PlayTY");
    for (int tip = 1; tip <= 4; ++tip)
        phone.Click(fmt::format("Panel_Tips_{}/Button_Next", tip));
    ASSERT_TRUE(phone.UntilScene("Tutorial"));
    // One frame now stands for 0.05 seconds, 20 frames to a second, from the tutorial onwards.
    phone.frameSeconds = 0.05;
    ASSERT_TRUE(RestaurantPlayer(phone).PlayGame());
    ASSERT_TRUE(phone.UntilScene("Landing"));

    std::vector<int> levels;
    for (const nlohmann::json& end : phone.Messages("LevelEvent_LevelEnd"))
        levels.push_back(end["levelID"]);
    EXPECT_THAT(levels, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(phone.Messages("GameEvent_Startup").size(), 1U);
    EXPECT_EQ(phone.server.Sessions().at(0).gameName, "TepanyoMobile");
}

TEST_F(SingleGame, ALinkWhileItIsOpenSignsInAndARefusedOneDoesNot)
{
    SceneLoader::Load("Common_FrontEnd");
    phone.Settle();
    phone.Click("Button_PlayNow");
    // The fault meets one request, so the first link fails and the second, identical one succeeds
    // without ClearFaults. In between, the status text gets 2.5 seconds to run its course before
    // the splash is expected.
    server.Inject("/users/", Fault::Answer(503));
    OpenLoginLink();
    EXPECT_THAT(phone.TextOf("Text_Status"), StartsWith("Something went wrong"));
    phone.Run(2.5s);
    EXPECT_EQ(phone.HubState(), "splash");

    OpenLoginLink();
    EXPECT_EQ(phone.HubState(), "loggedIn");
}

TEST_F(SingleGame, ASignInLinkThatCannotSignInSaysSo)
{
    // Keeps the token up to but not including its last dot and appends another final part: h.p.s
    // becomes h.p.c2lnbmF0dXJl. The claims stay as they were, but the signature no longer fits
    // them.
    const std::string forged = ada.token.substr(0, ada.token.rfind('.')) + ".c2lnbmF0dXJl";
    // The first arrives before the front end is open, and is told when it opens; the others while it is.
    const std::string links[] = {"file:///home/ada/page.html?jwtToken=" + ada.token,
                                 "http://127.0.0.1:1/signin?jwtToken=" + ada.token,
                                 "zelmo://login?jwtToken=a.b", "zelmo://login?jwtToken=" + forged};
    for (const std::string& link : links) {
        Links::Receive(link);
        // Skipping the opening after the first link has arrived makes that link wait for the front
        // end. The comparison is by content, and as the four links differ it holds in the first
        // round alone.
        if (link == links[0])
            phone.SkipOpening();
        phone.Settle();
        EXPECT_EQ(phone.TakeError(),
                  "Oops!: This sign-in link did not work. Please sign in again to get a new one.")
            << link;
        EXPECT_EQ(phone.HubState(), "splash") << link;
        EXPECT_FALSE(phone.Service<UserAuthenticator>().isLoggedIn()) << link;
    }
    // Four links lead to a single request, so three of them were turned down without asking the
    // server.
    EXPECT_EQ(server.Requests("/users/").size(), 1U);
}

TEST_F(SingleGame, ARefusedLinkLeavesTheSignedInPlayerAsBefore)
{
    OpenLoginLink();
    phone.Back();
    const auto bob = server.CreateUser("bob@example.test", "Sesame-1816", "Bob");
    const std::string forged = bob.token.substr(0, bob.token.rfind('.')) + ".c2lnbmF0dXJl";
    auto& account = phone.Service<UserAuthenticator>();
    const std::string held = account.UID + " " + account.JwtToken;
    // A status of 0 stands for no fault: the forged token is left to be refused by itself, while
    // Bob's valid link is refused through an injected 401 and then a 403.
    for (const auto& [link, status] :
         {std::pair{"zelmo://login?jwtToken=" + forged, 0}, {bob.loginLink, 401}, {bob.loginLink, 403}}) {
        if (status != 0)
            server.Inject("/users/", Fault::Answer(status));
        Links::Receive(link);
        phone.Settle();
        EXPECT_EQ(phone.TakeError(),
                  "Oops!: This sign-in link did not work. Please sign in again to get a new one.")
            << link;
        EXPECT_EQ(phone.HubState(), "loggedIn") << link;
        EXPECT_EQ(account.UID + " " + account.JwtToken, held) << link;
        EXPECT_EQ(phone.TextOf("Text_HelloUser"), "Welcome, Ada!") << link;
    }
}

TEST_F(SingleGame, ALinkThatCannotSignInLetsARunningGameFinishAndIsToldAfter)
{
    phone.StartAsGuest("Button_PlayPX");
    ASSERT_TRUE(phone.UntilScene("Level_Intro_HowTo"));
    for (const char* link : {"zelmo://login?jwtToken=a.b", "zelmo://login?jwtToken="}) {
        Links::Receive(link);
        phone.Step(3);
    }
    EXPECT_EQ(SceneLoader::CurrentName(), "Level_Intro_HowTo");
    ASSERT_TRUE(MazePlayer(phone).PlayGame());
    EXPECT_FALSE(phone.Messages("LevelEvent_LevelEnd").empty());

    ASSERT_TRUE(phone.UntilScene("Landing"));
    phone.Settle();
    EXPECT_EQ(phone.TakeError(),
              "Oops!: This sign-in link did not work. Please sign in again to get a new one.");
    // The first TakeError removed the message, so an empty second one shows that two bad links are
    // reported once.
    EXPECT_EQ(phone.TakeError(), "");
    EXPECT_EQ(phone.HubState(), "registerUpsell");
}

TEST_F(SingleGame, OfTwoLoginLinksInOneRoundTripTheLaterHolds)
{
    SceneLoader::Load("Common_FrontEnd");
    phone.Settle();
    const auto bob = server.CreateUser("bob@example.test", "Sesame-1816", "Bob");
    // A short patience lets Settle return although Ada's answer is held by the server, so Bob's
    // sign-in can complete first. Once the held answer is released, the long patience gives it
    // time to arrive, and it must not replace Bob.
    phone.httpPatience = 20ms;
    server.Inject("/users/" + ada.id, Fault::Hang());
    Links::Receive(ada.loginLink);
    phone.Step(3);
    Links::Receive(bob.loginLink);
    phone.Settle();
    server.ReleaseHeld();
    phone.httpPatience = 5s;
    phone.Settle();
    EXPECT_EQ(phone.Service<UserAuthenticator>().UID, bob.id);
    EXPECT_EQ(phone.TextOf("Text_HelloUser"), "Welcome, Bob!");
}

TEST_F(SingleGame, ALoginLinkOpensTheFrontEndEvenWhileASceneIsLoading)
{
    SceneManager_DF::Get()->LoadScene("GameTips");
    OpenLoginLink();
    phone.Run(1s);
    EXPECT_EQ(SceneLoader::CurrentName(), "Common_FrontEnd");
    EXPECT_EQ(phone.HubState(), "loggedIn");
}

TEST_F(SingleGame, WithTheServerDownAGuestIsToldSoAndCanGoOnLater)
{
    server.GoOffline();
    phone.SkipOpening();
    phone.Click("Button_PlayNow");
    EXPECT_THAT(phone.TakeError(), HasSubstr("No network"));

    server.GoOnline();
    phone.Click("Button_PlayNow");
    server.GoOffline();
    phone.Click("Button_PlayPX");
    phone.Run(2s);
    EXPECT_THAT(phone.TakeError(), HasSubstr("No network"));
    EXPECT_EQ(phone.HubState(), "splash");
}

TEST_F(SingleGame, AnOverloadedServerDoesNotPassForAUsedUpDevice)
{
    // Always is needed because the opening alone asks for the eligibility three times, as the
    // first test counts, and a single fault would leave the other requests to succeed.
    server.Inject("/eligibility", Fault::Answer(503), server.Always);
    phone.SkipOpening();
    phone.Click("Button_PlayNow");
    EXPECT_THAT(phone.TakeError(), StartsWith("Oops!"));
    EXPECT_EQ(phone.HubState(), "splash");
}

TEST_F(SingleGame, AfterARefusedSessionTheUserIsStillSignedIn)
{
    OpenLoginLink();
    phone.Back();
    server.Inject("/gamesessions", Fault::Answer(503));
    phone.Click("Button_PlayPX");
    phone.Run(2s);
    EXPECT_THAT(phone.TakeError(), StartsWith("Oops!"));

    phone.Click("Button_Login");
    EXPECT_EQ(phone.TextOf("Text_HelloUser"), "Welcome, Ada!");
}

TEST_F(SingleGame, ASessionThatArrivesAfterTheSignOutStartsNoGame)
{
    OpenLoginLink();
    phone.Back();
    phone.httpPatience = 20ms;
    // The session request is held while the user signs out, and answered afterwards. Releasing it
    // earlier could start the game before the sign-out, and without the longer patience Settle
    // could return before the answer arrives.
    server.Inject("/gamesessions", Fault::Hang());
    phone.Click("Button_PlayPX");
    phone.Click("Button_Menu");
    phone.Click("Button_LogOut");
    server.ReleaseHeld();
    phone.httpPatience = 5s;
    phone.Settle();
    EXPECT_EQ(SceneLoader::CurrentName(), "Common_FrontEnd");
}

TEST_F(SingleGame, AShareLinkThatIsNoWebAddressIsNotOpened)
{
    const nlohmann::json user = {{"success", "true"},
                                 {"userId", ada.id},
                                 {"firstName", "Ada"},
                                 {"jwtToken", ada.token},
                                 {"shareLink", "file:///etc/shadow"}};
    server.Inject("/users/" + ada.id, Fault::Answer(200, user.dump()));
    OpenLoginLink();
    phone.Back();
    phone.Click("Button_MyZelmos");

    EXPECT_THAT(Links::Opened(), testing::IsEmpty());
    EXPECT_EQ(phone.log.Count("An address that is neither https nor http to this machine was not opened."),
              1);
}

TEST_F(SingleGame, ARefusedJobCodeComesBackToItsForm)
{
    OpenLoginLink();
    phone.Click("Button_YesGoToCode");
    // The accepted code has to come last: a refused one returns to the form, which the next round
    // fills again, while SAMPLE leaves it for loggedIn. The status is read before the 4 seconds
    // pass, the state after them.
    const std::array<const char*, 3> rows[] = {{"", "Opportunity Code cannot be blank", "jobCode"},
                                               {"WRONG", "not found", "jobCode"},
                                               {"SAMPLE", "Code added", "loggedIn"}};
    for (const auto& [code, status, state] : rows) {
        phone.Fill("InputField_JobCode", code);
        phone.Click("Button_Submit");
        EXPECT_THAT(phone.TextOf("Text_Status"), HasSubstr(status));
        phone.Run(4s);
        EXPECT_EQ(phone.HubState(), state);
    }
}

TEST_F(SingleGame, AfterAGameTheDataReviewOpensWhileBatchesWait)
{
    OpenLoginLink();
    phone.Back();
    // Keeps the batch from leaving however often it is sent, so one stays in the queue.
    // ClearFaults below is what lets Button_Upload empty it, and the count goes from 1 to 0.
    server.Inject("/messages/", Fault::Answer(503), server.Always);
    phone.Click("Button_PlayPX");
    ReturnFromTheGame();

    phone.Click("Button_Detail");
    EXPECT_THAT(phone.TextOf("Text_DataReview"), StartsWith("Waiting to be sent: 1\nPlease check"));
    EXPECT_THAT(
        phone.TextOf("Text_DataReviewDetail"),
        testing::ContainsRegex("Queue: 1\n    Drenchford4Business: 0\n    TepanyoMobile: 0\n    Plexaro: 1\n"
                               "    Other: 0\n\nDetailed Messages: \nPlexaro\n1: ..:..:.. "));
    server.ClearFaults();
    phone.Click("Button_Upload");
    EXPECT_THAT(phone.TextOf("Text_DataReview"), StartsWith("Waiting to be sent: 0\nAll"));

    ReturnFromTheGame();
    EXPECT_EQ(phone.HubState(), "endGame");
}

TEST_F(SingleGame, ItsMenusAllLeadBack)
{
    OpenLoginLink();
    phone.Back();
    phone.Click("Button_OtherGames");
    phone.Click("Button_App_PX");
    phone.Click("Button_App_TY");
    EXPECT_THAT(Links::Opened(), ElementsAre("market://details?id=test.example.zelmo.tepanyo"));
    phone.Click("Button_Cancel");
    phone.Click("Button_Menu");
    phone.Click("Button_Credits");
    EXPECT_EQ(phone.TextOf("Text_Title2"), "v1.23.01");
    phone.Back();
    phone.Click("Button_Language");
    phone.Click("Button_Arabic");
    EXPECT_THAT(phone.TextOf("Text_HelloUser"), testing::Not(HasSubstr("Welcome")));

    phone.Click("Button_Menu");
    phone.Click("Button_LogOut");
    EXPECT_EQ(phone.HubState(), "splash");
    phone.Back();
    EXPECT_TRUE(Engine::Current().QuitRequested());
}

} // namespace
} // namespace zelmo
