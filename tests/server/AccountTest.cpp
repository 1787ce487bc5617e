/*
 * Runs the account client's routines against the local server and checks what they leave behind in
 * its fields, in the shared GameInfo and save data, and in the server's record of requests. Finish
 * drives a routine to its end together with its pending requests, while a bare Start leaves it in
 * flight, which is how overlapping requests and late replies are staged. Inject swaps in a reply
 * for a path and has to come before the request that should receive it.
 */
#include "core/save/GameDataManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Links.h"
#include "server/AccountFixture.h"
#include "server/AutoAuthenticator.h"
#include "server/ReceiveMessages.h"

namespace zelmo {
namespace {

using namespace testing;
using Account = AccountFixture;

TEST_F(Account, SignsInOnlyWithTheRightPasswordAndOneAtATime)
{
    // Attached before the first attempt, so the final count of 1 also proves that none of the
    // refused attempts raised OnLogin. The reference stays valid when further counters are added,
    // because appending to a deque does not move its elements.
    const int& signIns = Count(UserAuthenticator::OnLogin);
    Finish(account.authenticate(false, ada.email, "", ""));
    EXPECT_EQ(account.ErrorString, "Email and Password cannot be blank.");
    Finish(account.authenticate(false, ada.email, "Wrong-1234", ""));
    EXPECT_THAT(account.ErrorString, StartsWith("Your username or password was not recognized."));
    Finish(account.authenticate(true, "", "", "social"));
    EXPECT_THAT(server.Requests().back().body, StartsWith(R"({"facebookToken":"social","appType")"));
    // The reply claims success and names a user but carries no token, and that must not count as
    // signed in.
    server.Inject("/user/login", Fault::Answer(200, R"({"success":true,"userId":5})"));
    SignIn();
    EXPECT_FALSE(account.isLoggedIn());

    // The first sign-in is only started, so the second finds it still running, gives up and logs
    // the line counted below. Finish inside SignIn also waits for pending requests, so the first
    // one completes before the checks.
    account.prepUnregisteredUser();
    account.Start(account.authenticate(false, ada.email, ada.password, ""));
    SignIn();
    EXPECT_EQ(phone.log.Count("login clicked twice maybe. breaking."), 1);
    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(account.UID, ada.id);
    EXPECT_EQ(account.FirstName, "Ada");
    EXPECT_FALSE(account.UnregisteredSession);
}

// Signing up marks the account as registered but leaves UID at "0"; the real id arrives with
// getUserGraphQL, which also ends the guest session.
TEST_F(Account, AGuestWhoSignsUpIsSignedInByTheUserQuery)
{
    account.prepUnregisteredUser();
    server.Inject("/signup", Fault::Answer(400, R"({"message":"PASSWORD_IS_TOO_SHORT"})"));
    Finish(account.registerUser("bo@example.test", "x", "", "", ""));
    EXPECT_EQ(account.ErrorString, "Password needs to be at least 8 characters long.");

    Finish(account.registerUser("bo@example.test", "Abcdef12", "", "", ""));
    // The body ends right after sendEmail, so an empty job code is left out rather than sent as an
    // empty text.
    EXPECT_THAT(server.Requests().back().body, EndsWith(R"("sendEmail":"True"})"));
    EXPECT_TRUE(account.isRegistered());
    EXPECT_EQ(account.UID, "0");

    Finish(account.getUserGraphQL());
    EXPECT_THAT(account.UID, Not(AnyOf("", "0", ada.id)));
    EXPECT_FALSE(account.UnregisteredSession);
}

TEST_F(Account, SignOutLeavesNothingForTheNextUser)
{
    auto& saves = phone.Service<GameDataManager>();
    server.MarkPlayed(ada, localserver::MazeGame);
    server.SetSampleJobGames({localserver::MazeGame});
    // Signs in by token alone: no password request is sent, and getUser fills in the rest from the
    // server.
    account.JwtToken = ada.token;
    Finish(account.getUser());
    Finish(account.patchUser(R"({"last_name":"King","phone_number":"123"})"));
    Finish(account.addJobCode("SAMPLE"));
    Finish(account.getUserGraphQL());
    info.CampaignAccessKey = "key";
    info.CampaignJobId = 3;
    GameData::setLoggedInUserPassword(ada.password);
    GameData::setLoggedInUserJwtToken(ada.token);
    saves.Data().musicEnabled = false;
    // Makes sure that there is something to clear; without these checks, the expectations after
    // the sign-out could pass on fields that were never set.
    ASSERT_TRUE(Files::Exists(ada.id + "savegame.xml"));
    ASSERT_TRUE(info.CompletedGamePX && info.RequirePX && info.SkipGameTY && account.PhoneNumber == "123");

    std::string leaver;
    // Reads UID inside the event, because listeners must still be able to see who is leaving; the
    // fields are emptied only after OnLogout.
    UserAuthenticator::OnLogout.Add(phone, [&] { leaver = account.UID; });
    Finish(account.logout());

    EXPECT_EQ(leaver, ada.id);
    // The joined text is empty only if each part is, so one comparison covers all five fields.
    EXPECT_EQ(account.UID + account.FirstName + account.LastName + account.PhoneNumber + account.JwtToken,
              "");
    EXPECT_EQ(GameData::loggedInUserPassword() + GameData::loggedInUserJwtToken() + info.CampaignAccessKey,
              "");
    EXPECT_FALSE(info.CompletedGamePX || info.RequirePX || info.SkipGameTY || info.CampaignJobId != 0);
    EXPECT_THAT(account.MyCampaigns, IsEmpty());
    EXPECT_TRUE(saves.Data().musicEnabled);
}

// Ada has played the maze game, so a late reply that was still applied would show up as
// CompletedGamePX. Finish returns once nothing is pending, and the extra steps give the abandoned
// routines time to act on their replies.
TEST_F(Account, RepliesThatArriveAfterSignOutSignNobodyIn)
{
    server.MarkPlayed(ada, localserver::MazeGame);
    SignIn();
    account.Start(account.getUser());
    account.Start(account.patchUser("{}"));
    account.Start(account.getUserGraphQL());
    account.Start(account.getMyZelmos(false));
    Finish(account.logout());
    phone.Step(3);

    EXPECT_FALSE(account.isLoggedIn() || account.isBusy() || info.CompletedGamePX);
    EXPECT_THAT(account.MyZelmos, IsEmpty());
}

TEST_F(Account, ADeviceIsEligibleForTheGamesThatItHasNotPlayed)
{
    server.MarkPlayedOnDevice(info.DeviceID, localserver::DefenceGame);
    // Starts as true so that the false expected below must come from the server's answer and not
    // from the default. Plexaro is not asked about, so its flag stays false.
    account.AppEligibleDF = true;
    Finish(account.checkEligibility("1.23.01", "Drenchford4Business"));
    Finish(account.checkEligibility("1.23.01", "TepanyoMobile"));
    EXPECT_THAT((std::array{account.AppEligiblePX, account.AppEligibleTY, account.AppEligibleDF}),
                ElementsAre(false, true, false));
}

TEST_F(Account, TheUserQueryIsJudgedByItsStructureAndNotItsWords)
{
    // Starts as true so that the reply has to clear it. Only the status "none" means unplayed
    // here: px becomes false, while zb without any status and df with "begun" both become true.
    // The job title contains words that a text search would take for an error page.
    info.CompletedGamePX = true;
    server.Inject("/graphql", Fault::Answer(200, R"({"data":{"me":{"id":7,"shareKey":"k"},
        "myAppliedJobs":[{"title":"HTML 500 errors","requiredGames":[{"gameName":"Plexaro"},{"gameName":"TepanyoMobile"}]}],
        "myGameStatuses":{"px":{"playStatus":"none"},"zb":{},"df":{"playStatus":"begun"}}}})"));
    Finish(account.getUserGraphQL());

    EXPECT_EQ(account.ErrorString, "");
    EXPECT_EQ(account.ZelmoShareURL, server.Address() + "/sharezelmos/k");
    EXPECT_THAT(account.MyCampaigns, ElementsAre(CampaignInfo{"HTML 500 errors", true, true, false}));
    EXPECT_THAT((std::array{info.CompletedGamePX, info.CompletedGameTY, info.CompletedGameDF}),
                ElementsAre(false, true, true));
    // The job asks for Plexaro and TepanyoMobile, so these two are required and the third game is
    // skipped.
    EXPECT_TRUE(info.RequirePX && info.RequireTY && info.SkipGameDF && !info.RequireDF);

    const int& ends = Count(UserAuthenticator::OnGetUserGraphQL);
    // Each body arrives with status 200, so the text must come from the body alone. The first
    // error's message wins, an error without one falls back to the general text, and a page naming
    // both 404 and 503 is reported as a server error. The event is raised for each failure too,
    // hence the five ends.
    for (const auto& [body, text] :
         {std::pair{R"({"errors":[{"message":"First"},{"message":"Second"}]})", "First"},
          {R"({"errors":[{}]})", "Graph Error: no data returned"},
          {R"({"data":{}})", "Graph Error: no data returned"},
          {"<HTML>404 503", "HTTP Server Error. We are likely"},
          {"<HTML>404", "HTTP Client Error. We are likely"}}) {
        server.Inject("/graphql", Fault::Answer(200, body));
        Finish(account.getUserGraphQL());
        EXPECT_THAT(account.ErrorString, StartsWith(text));
    }
    EXPECT_EQ(ends, 5);
}

TEST_F(Account, TalentPicturesComeFourAtATimeAndAMissingOneDoesNoHarm)
{
    SignIn();
    Finish(account.getMyZelmos(false));
    EXPECT_THAT(account.ErrorString, StartsWith("Your zelmos may still be computing"));

    server.MarkPlayed(ada, localserver::RestaurantGame);
    server.Inject("/pictures/9006", Fault::Answer(404));
    server.Inject("/pictures/", Fault::Hang(), 4);
    phone.httpPatience = 20ms;
    account.Start(account.getMyZelmos(false));
    ASSERT_TRUE(phone.Until([&] { return server.HeldCount() == 4; }));
    // Running on while four pictures are held shows that a fifth is not requested until one of
    // them ends.
    phone.Run(300ms);
    EXPECT_EQ(server.Requests("/pictures/").size(), 4U);
    EXPECT_EQ(account.ZelmoDownloaderCount, 4);

    server.ReleaseHeld();
    ASSERT_TRUE(phone.Until([&] { return !account.isBusy() && account.ZelmoDownloaderCount == 0; }));
    ASSERT_EQ(account.MyZelmos.size(), 6U);
    // The picture answered with 404 leaves its talent in the list without an image, and the
    // download count still returns to zero.
    for (const ZelmoInfo& talent : account.MyZelmos)
        EXPECT_EQ(static_cast<bool>(talent.zelmoImage), talent.zelmoID != "9006") << talent.zelmoID;
    EXPECT_EQ(account.MyZelmos[1].zelmoStars, "4.0");
    EXPECT_FALSE(account.isZelmoDataRetrieved());

    // 3.25 is exact in binary, so the expected "3.3" needs halves rounded up; rounding halves to
    // even would give "3.2". The data counts as retrieved only now that both lists have arrived.
    server.Inject("/superzelmos", Fault::Answer(200, R"({"superzelmos":[{"zelmoId":1,"stars":3.25}]})"));
    Finish(account.getMyZelmos(true));
    EXPECT_EQ(account.MySuperZelmos.at(0).zelmoStars, "3.3");
    EXPECT_TRUE(account.isZelmoDataRetrieved());
}

TEST(HtmlChars, AreDecodedWhereTheyAreWhole)
{
    // A code is decoded only with hex digits and a closing semicolon. Otherwise just the prefix is
    // dropped: "&#xzz;" leaves "zz;" and "&#x41" at the end leaves "41".
    EXPECT_EQ(UserAuthenticator::DecodeHtmlChars("caf&#xe9; &#x20AC;5 &#xzz; &#x41", "&#x"),
              "café €5 zz; 41");
}

TEST_F(Account, SignsInByItselfOnlyWithARememberedPassword)
{
    phone.Service<GameDataManager>().Data().loggedInUserEmail = ada.email;
    // The empty password sends nothing, the second round signs in, and the third finds the user
    // signed in already, so one request is expected in total.
    for (const std::string& password : {std::string(), ada.password, ada.password}) {
        GameData::setLoggedInUserPassword(password);
        Scene::Current().Add("Automatic").Add<AutoAuthenticator>();
        phone.Run(200ms);
        EXPECT_EQ(account.isLoggedIn(), !password.empty());
    }
    EXPECT_EQ(server.Requests("/user/login").size(), 1U);
}

TEST(LoginLink, OpensTheFrontEndUnlessItsTokenIsMalformed)
{
    AppPhone phone;
    const auto ada = phone.server.CreateUser();
    auto& account = phone.Service<UserAuthenticator>();
    auto& receiver = phone.Get<ReceiveMessages>("ReceiveMessages");

    // The token is deliberately not the first parameter, so the link's query has to be read by
    // name.
    Links::Receive("zelmo://login?a=b&jwtToken=" + ada.token);
    EXPECT_EQ(phone.Service<GameInfo>().TransitionToScene, "_useToken");
    ASSERT_TRUE(phone.UntilScene("Common_FrontEnd"));
    EXPECT_EQ(account.JwtToken, ada.token);
    EXPECT_FALSE(Links::Incoming());
    EXPECT_EQ(receiver.openURLComplete("zelmo://login?jwtToken=" + ada.token), "");

    struct Row {
        std::string link;
        bool waits; ///< for another screen; a sign-in link that cannot sign in is taken
    };
    const Row rows[] = {{"zelmo://login", true},
                        {"zelmo://login?jwtToken=", false},
                        {"zelmo://login?jwtToken=a.b", false},
                        {"file:///tmp/page.html?jwtToken=" + ada.token, false},
                        {"https://example.test/?jwtToken=" + ada.token, false},
                        {"zelmo://campaign?from=jobs.site.com", true},
                        {localserver::SampleJob::CampaignLink, true}};
    for (const auto& [link, waits] : rows) {
        Links::Receive(link);
        EXPECT_EQ(account.JwtToken, ada.token) << link;
        // Taking the link also empties the slot, so each row starts without the one before it.
        EXPECT_EQ(Links::TakeIncoming().has_value(), waits) << link;
    }
    EXPECT_EQ(phone.log.Count(ada.token), 0);
}

} // namespace
} // namespace zelmo
