/*
 * Works through the landing scene with its forms, popups, talents and settings against a local
 * server, mostly with a player who signs in by password. The shared fixture starts at that scene
 * with a user who has an account but is not signed in. Tests that need another product, language
 * or opening link build their own phone, as these options are given when it is created. Failures
 * are steered through injected faults, a server taken offline and answers held back, and the
 * outcome is read from the messages, the visible objects and the recorded requests.
 */
#include "core/text/Localizer.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Links.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "server/UserAuthenticator.h"
#include "support/app/FrontEnd.h"
#include "support/players/MazePlayer.h"
#include "telemetry/Logger.h"

namespace zelmo {
namespace {

using localserver::Fault;
using localserver::SampleJob;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* NoNetwork = "Oops!: No network available.";

// phone comes first because server refers into it and ada is created through server.
struct Landing : testing::Test {
    FrontEnd phone;
    localserver::LocalServer& server = phone.server;
    localserver::User ada = server.CreateUser();

    // The games are marked before the sign-in, so the answers to it already count all three as
    // played. The second that follows leads on to the zelmos page, where the talents are fetched.
    void LogInAfterPlayingAll()
    {
        for (const char* game :
             {localserver::MazeGame, localserver::RestaurantGame, localserver::DefenceGame})
            server.MarkPlayed(ada, game);
        phone.LogIn(ada);
        phone.Run(1s);
    }

    SceneObject& Talent(const char* list, std::size_t index)
    {
        return *phone.Object(fmt::format("{}/Viewport/Content", list)).Children().at(index);
    }

    void SubmitCode(const std::string& code)
    {
        phone.Fill("InputField_ZelmoCode", code);
        phone.Click("Button_Submit");
    }
};

TEST(CombinedApp, LeadsFromTheSplashThroughSignInAndTheMazeToItsDiamond)
{
    FrontEnd phone(AppOptions{.product = Product::Combined, .server = {.mazeLevels = {9}}});
    const auto ada = phone.server.CreateUser();
    phone.SkipOpening();
    phone.LogIn(ada);
    std::vector<std::string> requests = phone.TakeRequests();
    // The /claim requests are dropped since ElementsAre accepts no extra entries; what remains
    // must be exactly the sign-in, the user update and the query, in that order.
    std::erase_if(requests, [](const auto& request) { return request.ends_with("/claim"); });
    EXPECT_THAT(requests, ElementsAre("POST /user/login", "PATCH /v1/users/" + ada.id, "POST /graphql"));
    EXPECT_EQ(phone.TextOf("Text_MyEmail"), ada.email);
    EXPECT_TRUE(phone.Shows("Image_PXLock"));

    phone.Click("Button_PlayPX");
    EXPECT_THAT(phone.server.Requests("/gamesessions").at(0).body, StartsWith(R"({"gameName":"Plexaro",)"));
    EXPECT_EQ(SceneLoader::CurrentName(), "RotateToHorizontal");
    phone.Run(2s);
    phone.Settle();
    ASSERT_TRUE(phone.Until([] { return SceneLoader::CurrentName().starts_with("Level_"); }));
    EXPECT_EQ(Screen::GetOrientation(), Orientation::Landscape);
    ASSERT_TRUE(MazePlayer(phone).PlayGame());

    ASSERT_TRUE(phone.UntilScene("Landing"));
    phone.Settle();
    EXPECT_EQ(Screen::GetOrientation(), Orientation::Portrait);
    EXPECT_TRUE(phone.Shows("Image_PXDiamond") && phone.Shows("Panel_Game_ZB"));
    EXPECT_FALSE(phone.Shows("Image_PXLock") || phone.Shows("Panel_Game_PX"));
    EXPECT_EQ(phone.Messages("LevelEvent_Begin").at(0)["levelID"], 9);
}

TEST_F(Landing, ARefusedSessionShowsItsWholeTextAndTheNextPressWorks)
{
    phone.LogIn(ada);
    server.ForgetRequests();
    server.Inject("/gamesessions",
                  Fault::Answer(400, R"({"defaultUserMessage": "This version is too old to be played."})"));

    // The first press starts the request and shows the wait sign. The second press and Back come
    // while it is up, and must neither send another request nor open the logout popup, as the
    // checks after the error confirm.
    phone.Click("Button_PlayPX");
    EXPECT_TRUE(phone.Shows("WaitSign"));
    phone.Click("Button_PlayPX");
    phone.Back();
    phone.Run(2s);
    EXPECT_EQ(phone.TakeError(), "Oops!: This version is too old to be played.");
    EXPECT_FALSE(phone.Shows("Popup_LogoutConfirmation"));
    EXPECT_THAT(phone.TakeRequests(), ElementsAre("POST /gamesessions"));

    phone.Tap("Button_PlayZB");
    EXPECT_TRUE(phone.UntilScene("Tutorial"));
}

TEST_F(Landing, WithTheServerDownEveryFormShowsAnErrorAndStaysUsable)
{
    server.GoOffline();
    phone.Click("Button_GetStarted");
    phone.Register(ada.email, ada.password);
    EXPECT_THAT(phone.TakeError(), StartsWith(NoNetwork));
    phone.Click("Button_SwitchToLogin");
    phone.Click("Button_Login");
    EXPECT_THAT(phone.TakeError(), StartsWith(NoNetwork));
    phone.Click("Button_ForgotPassword");
    phone.Click("Button_Reset");
    EXPECT_THAT(phone.TakeError(), StartsWith(NoNetwork));

    server.GoOnline();
    phone.Back();
    phone.Click("Button_Login");
    ASSERT_EQ(phone.LandingState(), "gamesStatus") << "what was typed into the first form has come along";

    server.GoOffline();
    phone.Click("Button_AddZelmoCode");
    SubmitCode("SAMPLE");
    EXPECT_THAT(phone.TakeError(), StartsWith(NoNetwork));
    phone.Back();
    phone.Click("Button_Profile");
    phone.Fill("InputField_LastName", "Byron");
    phone.Click("Button_Update");
    EXPECT_THAT(phone.TakeError(), StartsWith(NoNetwork));
}

TEST(LandingInGerman, ABrokenConnectionIsExplainedInThePlayersLanguage)
{
    FrontEnd phone(AppOptions{.scene = "Landing", .language = "German"});
    const auto ada = phone.server.CreateUser();
    phone.server.Inject("/user/login", Fault::DropBefore());
    phone.LogIn(ada);
    EXPECT_THAT(phone.TakeError(), HasSubstr("Die Verbindung zum Server ist fehlgeschlagen."));
}

TEST_F(Landing, AResetGetsTheSameAnswerWhetherOrNotTheAccountExists)
{
    phone.Click("Button_Login");
    phone.Click("Button_ForgotPassword");
    // The email field is empty here, so the form answers by itself and no request is sent.
    phone.Click("Button_Reset");
    EXPECT_EQ(phone.TakeError(), "Oops!: Please enter your email address.");
    EXPECT_THAT(phone.TakeRequests(), IsEmpty());

    for (const char* email : {"ada@example.test", "nobody@example.test"}) {
        phone.Fill("InputField_Email", email);
        phone.Click("Button_Reset");
        EXPECT_THAT(phone.TakeError(), StartsWith("OK!: If there is an account")) << email;
    }
}

TEST_F(Landing, SigningOutLeavesNothingInTheForms)
{
    phone.Click("Button_Login");
    phone.Fill("InputField_Password", "Sesame");
    phone.Click("Button_PasswordVis");
    EXPECT_EQ(phone.TextOf("InputField_Password"), "Sesame");
    phone.LogIn(ada);
    // The password was made visible before the sign-in, so this shows that signing in both hides
    // and empties the field. InForm names the login form, as another form may hold a field of the
    // same name.
    const auto& password =
        phone.Get<TextField>("Canvas/" + InForm("ScrollView_Login", "InputField_Password"));
    EXPECT_TRUE(password.masked && password.text.empty());
    phone.Click("Button_Profile");
    phone.Back();

    phone.Back();
    phone.Settle();
    phone.Click("Button_Logout");

    EXPECT_EQ(phone.LandingState(), "intro");
    EXPECT_EQ(server.Requests("/user/logout").size(), 1U);
    for (const TextField* field : phone.Object("Canvas").GetAllInChildren<TextField>())
        EXPECT_EQ(field->text, "") << field->Object().Path();
}

TEST_F(Landing, TheTalentsShowAlsoWithAPictureMissingAndCanBeShared)
{
    // The fault meets the picture of the second top talent, index 1. That one shows the
    // placeholder while index 0 has its own picture, so one failed picture does not hold back the
    // others.
    server.Inject("9002", Fault::Answer(404));
    LogInAfterPlayingAll();
    ASSERT_EQ(phone.LandingState(), "zelmos");
    EXPECT_FALSE(phone.Shows("Button_PlaySkippedGames") || phone.Shows("Button_RefreshZelmos"));
    EXPECT_NE(Talent("ScrollView_TopZelmos", 0).Find<Image>("Image")->sprite.Name(), "talent_placeholder");
    EXPECT_EQ(Talent("ScrollView_TopZelmos", 1).Find<Image>("Image")->sprite.Name(), "talent_placeholder");
    phone.Settle();

    for (const auto& [list, title] : {std::pair("ScrollView_AllZelmos", "Planning (sample)"),
                                      std::pair("ScrollView_SuperZelmos", "Leadership (sample)")}) {
        phone.Tap(Talent(list, 0));
        phone.Settle();
        EXPECT_EQ(phone.TextOf("Text_ZelmoTitle"), title);
        phone.Back();
    }
    phone.Click("Button_Share");
    EXPECT_THAT(Clipboard::Text(), StartsWith(server.Address() + "/sharezelmos/"));
}

TEST_F(Landing, AFailedTalentFetchOffersARefreshAndATapDuringARefetchIsHarmless)
{
    server.Inject("/superzelmos", Fault::DropBefore());
    LogInAfterPlayingAll();
    EXPECT_THAT(phone.TakeError(), StartsWith("Oops!"));
    phone.Click("Button_RefreshZelmos");
    phone.Run(1s);

    // The next fetch is held by the server: returning from the settings starts it, and the short
    // patience lets the test go on without the answer. The tap then falls on a talent while the
    // list is being fetched, and gets a message instead of a detail page.
    phone.httpPatience = 50ms;
    server.Inject("/zelmos", Fault::Hang());
    phone.Click("Button_Settings");
    phone.Back();
    phone.Tap(Talent("ScrollView_TopZelmos", 2));
    server.ReleaseHeld();
    EXPECT_THAT(phone.TakeError(), HasSubstr("being downloaded"));
}

TEST_F(Landing, ASignOutDuringTheTalentFetchLeavesTheNextUserUntouched)
{
    phone.httpPatience = 10ms;
    server.Inject("/zelmos", Fault::Hang());
    LogInAfterPlayingAll();
    phone.Back();
    phone.Click("Button_Logout");
    server.ReleaseHeld();
    phone.httpPatience = 5s;
    phone.Settle();
    // The talents are fetched from /zelmos first and from /superzelmos after it. No request to the
    // second shows that the late answer to the first did not carry on the fetch of a user who has
    // left.
    EXPECT_THAT(server.Requests("/superzelmos"), IsEmpty());

    phone.LogIn(ada);
    phone.Run(1s);
    EXPECT_EQ(phone.Object("ScrollView_TopZelmos/Viewport/Content").Children().size(), 3U);
}

TEST_F(Landing, ALinkDuringAFailingTalentFetchIsStillConfirmed)
{
    LogInAfterPlayingAll();
    server.Inject("/superzelmos", Fault::DropBefore(), server.Always);
    phone.Click("Button_Settings");
    // Two things overlap here: the refetch on leaving the settings fails and opens the error
    // popup, while the query for the link is still held. The answer is released with the popup up,
    // and the confirmation has to appear all the same.
    server.Inject("/graphql", Fault::Hang());
    phone.httpPatience = 20ms;
    phone.Back();
    Links::Receive(SampleJob::CampaignLink);
    ASSERT_TRUE(phone.Until([&] { return phone.Shows("Popup_Error"); }));
    phone.Step(5);
    server.ClearFaults();
    server.ReleaseHeld();
    phone.httpPatience = 5s;
    phone.Settle();
    EXPECT_TRUE(phone.Shows("Popup_CampaignConfirmation"));
}

TEST_F(Landing, AfterAGameTheSettingsShowTheVersionAndCreditsOfTheWholeApp)
{
    phone.LogIn(ada);
    // Leaves the maze as the current game, as after playing it. The settings must still name the
    // version of the whole app, 2.03.01, and not that of the single game.
    phone.Service<GameInfo>().switchGame(GameInfo::GAME_PX);
    SceneLoader::Load("Landing"); // as at the end of the game
    phone.Settle();
    phone.Click("Button_Settings");
    EXPECT_EQ(phone.TextOf("Button_Version"), "Zelmo v2.03.01");

    phone.Click("Button_Credits");
    EXPECT_EQ(phone.TextOf("Text_Title1"), "Zelmo Games");
    EXPECT_EQ(phone.TextOf("Text_Title2"), "v2.03.01");
}

TEST_F(Landing, AFailedUserQueryAfterTheSignInLeavesTheFormReadyForAnotherTry)
{
    // The sign-in itself succeeds and the query after it fails. The app undoes the sign-in but
    // keeps the typed password, so one press on Button_Login is enough once the fault is used up.
    server.Inject("/graphql", Fault::Answer(503, "<HTML>down</HTML>"));
    phone.LogIn(ada);
    EXPECT_THAT(phone.TakeError(), StartsWith("Oops!"));
    EXPECT_EQ(phone.LandingState(), "login");
    EXPECT_FALSE(phone.Service<UserAuthenticator>().isLoggedIn());
    EXPECT_EQ(phone.Get<TextField>("Canvas/" + InForm("ScrollView_Login", "InputField_Password")).text,
              ada.password);

    phone.Click("Button_Login");
    EXPECT_EQ(phone.LandingState(), "gamesStatus");
}

TEST_F(Landing, TheCreditsLeadBackWhicheverGameWasPlayedLast)
{
    phone.LogIn(ada);
    for (const int game : {GameInfo::GAME_PX, GameInfo::GAME_TY, GameInfo::GAME_DF}) {
        phone.Service<GameInfo>().switchGame(game);
        phone.Click("Button_Settings");
        phone.Click("Button_Credits");
        phone.Back();
        phone.Settle();
        // Asserted rather than expected, because the next round presses buttons of the landing
        // scene and would otherwise fail for the wrong reason.
        ASSERT_EQ(SceneLoader::CurrentName(), "Landing") << game;
    }
}

TEST(LanguagePicker, ListsEnglishFirstAndTheOthersByTheirOwnNames)
{
    const FrontEnd phone;
    std::vector<std::string> names;
    for (const SceneObject* choice :
         phone.Object("Canvas/Panel_LanguagePicker/ScrollWindow/ScrollContent/Languages").Children())
        names.push_back(choice->Find<Text>("Text")->text);
    // Fixes both number and order: English, then the names in Latin letters, then Cyrillic,
    // Hebrew, Arabic, Devanagari and Chinese. Plain byte order would not give this, as the first
    // byte of Č in UTF-8 is above those of the ASCII letters, yet Čeština stands before Deutsch.
    EXPECT_THAT(names, testing::ElementsAreArray(
                           {"English",  "Čeština", "Deutsch",    "Español",   "Français",  "Hrvatski",
                            "Italiano", "Magyar",  "Nederlands", "Português", "Română",    "Slovenčina",
                            "Srpski",   "Tagalog", "Tiếng Việt", "Türkçe",    "Български", "Русский",
                            "עברית",    "العربية", "हिन्दी",      "简体中文",  "繁體中文"}));
}

TEST(CampaignLink, OpenedSignedOutLeadsThroughRegistrationToTheJobOnce)
{
    FrontEnd phone(AppOptions{.product = Product::Combined,
                              .link = SampleJob::CampaignLink,
                              .server = {.sampleJobGames = {localserver::RestaurantGame}}});
    phone.SkipOpening();
    phone.Click("Popup_CampaignActivation/Panel/Button_OK");
    phone.Click("Button_GetStarted");
    // The first password has five characters and is refused for being below 8; the second has
    // eleven and passes. The link given at the start has to outlast the failed try.
    phone.Register("new@example.test", "short");
    EXPECT_THAT(phone.TakeError(), HasSubstr("at least 8 characters"));
    phone.Register("new@example.test", "Sesame-1815");

    EXPECT_THAT(phone.server.Requests("/graphql").back().body,
                StartsWith(R"(mutation{applyToJob(jobId:1,accessKey:"sample"))"));
    EXPECT_THAT(phone.TextOf("Text_Message"), HasSubstr("connected you to:\nSample job: Trainee Analyst\n"));

    // Loading the scene again would send the application a second time if the link were still
    // held. No request shows that it was used up.
    phone.server.ForgetRequests();
    SceneLoader::Load("Landing");
    phone.Settle();
    EXPECT_THAT(phone.TakeRequests(), IsEmpty());
    EXPECT_TRUE(phone.Shows("Panel_Game_ZB"));
    EXPECT_FALSE(phone.Shows("Panel_Game_PX") || phone.Shows("Panel_Game_DF"));
}

/// The sign-in is undone, but not what the player brought to it.
TEST(CampaignLink, OpenedSignedOutOutlastsAFailedUserQueryAfterTheSignIn)
{
    FrontEnd phone(AppOptions{.product = Product::Combined,
                              .link = SampleJob::CampaignLink,
                              .server = {.sampleJobGames = {localserver::RestaurantGame}}});
    const auto ada = phone.server.CreateUser();
    phone.SkipOpening();
    phone.Click("Popup_CampaignActivation/Panel/Button_OK");
    // Makes the first query after the sign-in fail. The link has to be kept through that, so that
    // the second press on Button_Login sends the application.
    phone.server.Inject("/graphql", Fault::Answer(503, "<HTML>down</HTML>"));
    phone.LogIn(ada);
    EXPECT_THAT(phone.TakeError(), StartsWith("Oops!"));
    EXPECT_FALSE(phone.Service<UserAuthenticator>().isLoggedIn());

    phone.server.ForgetRequests();
    phone.Click("Button_Login");
    EXPECT_THAT(phone.server.Requests("/graphql").back().body,
                StartsWith(R"(mutation{applyToJob(jobId:1,accessKey:"sample"))"));
}

TEST_F(Landing, ALinkThatArrivesLaterIsAppliedOrRefusedOrIgnored)
{
    phone.LogIn(ada);
    // A link without link_type, or with a job_id that is not a number to its end, such as 1x, is
    // passed over without a message. An empty access_key, tried next, is reported instead.
    for (const char* ignored :
         {"zelmo://x?access_key=k&job_id=1", "zelmo://x?link_type=job&access_key=k&job_id=1x"}) {
        Links::Receive(ignored);
        phone.Settle();
        EXPECT_EQ(phone.TakeError(), "") << ignored;
    }
    Links::Receive("zelmo://x?link_type=job&access_key=&job_id=1");
    EXPECT_EQ(phone.TakeError(), "Referral Link - DEBUG: Recevied. No values set yet.broken");

    Links::Receive(SampleJob::CampaignLink);
    phone.Settle();
    EXPECT_TRUE(phone.Shows("Popup_CampaignConfirmation"));
}

/// Taps the popup's button, which must be on the screen, with every text in its box.
void CloseByTouch(FrontEnd& phone, const std::string& popup, const std::string& button)
{
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its next step.
    // It also needs a function that returns void.
    ASSERT_TRUE(phone.Shows(popup));
    EXPECT_THAT(phone.OverflowingTexts(), IsEmpty());
    phone.Click(popup + "/" + button);
    EXPECT_FALSE(phone.Shows(popup));
}

TEST(LongTexts, FromTheServerLeaveThePopupsClosableByTouchInAnyScript)
{
    // The phrase has 15 characters, so the loop ends after 667 rounds with 10,005. This text can
    // be wrapped at its spaces, whereas oneWord offers no place to break; together they cover both
    // ways a text can outgrow its box.
    std::string words;
    while (words.size() < 10'000)
        words += "Senior Analyst ";
    const std::string oneWord(10'000, 'W');
    for (const char* language : {"English", "Arabic"}) {
        for (const std::string& text : {words, oneWord}) {
            SCOPED_TRACE(fmt::format("{}, {}", language, text.substr(0, 20)));
            FrontEnd phone(AppOptions{.scene = "Landing", .language = language});
            const auto ada = phone.server.CreateUser();
            const nlohmann::json refusal = {{"defaultUserMessage", text}, {"message", "INVALID_PASSWORD"}};
            phone.server.Inject("/user/login", Fault::Answer(401, refusal.dump()));
            phone.LogIn(ada);
            CloseByTouch(phone, "Popup_Error", "Panel_Error/Button_OK");

            // The refusal was used up by the first try, so this sign-in succeeds. The next fault
            // is injected after it because the sign-in queries /graphql itself and would consume
            // the answer meant for the link.
            phone.LogIn(ada);
            nlohmann::json application;
            application["data"]["applyToJob"]["job"] = {{"id", 1}, {"title", text}, {"requiredGames", {}}};
            phone.server.Inject("/graphql", Fault::Answer(200, application.dump()));
            Links::Receive(SampleJob::CampaignLink);
            phone.Settle();
            CloseByTouch(phone, "Popup_CampaignConfirmation", "Panel/Button_OK");
        }
    }
}

TEST_F(Landing, OnlyAnAcceptedJobCodeIsConfirmedAndListed)
{
    // One of the job's two games is already played, so the listing has to show the maze with a
    // check, the restaurant game without one, and no third game.
    server.SetSampleJobGames({localserver::MazeGame, localserver::RestaurantGame});
    server.MarkPlayed(ada, localserver::MazeGame);
    phone.LogIn(ada);
    phone.Click("Button_Campaigns");
    phone.Click("Panel_EmptyCampaignListOptions/Button_AddZelmoCode");
    phone.Click("Button_Submit");
    EXPECT_EQ(phone.TakeError(), "Oops!: Please enter a job code.");
    SubmitCode("WRONG");
    EXPECT_THAT(phone.TakeError(), StartsWith("Oops!: "));
    SubmitCode(SampleJob::Code);
    EXPECT_THAT(phone.TakeError(), StartsWith("OK!: Code added"));

    phone.Click("Button_Campaigns");
    EXPECT_EQ(phone.TextOf("Text_CampaignTitle"), SampleJob::Title);
    EXPECT_TRUE(phone.Shows("Image_PX") && phone.Shows("Image_PX_check") && phone.Shows("Image_TY"));
    EXPECT_FALSE(phone.Shows("Image_TY_check") || phone.Shows("Image_DF") ||
                 phone.Shows("Panel_EmptyCampaignListOptions"));
}

TEST_F(Landing, AProfileChangeSendsOnlyWhatChanged)
{
    phone.LogIn(ada);
    phone.Click("Button_Profile");
    phone.Click("Button_Update");
    EXPECT_EQ(phone.TakeError(), "Oops!: You have not changed anything.");

    phone.Fill("InputField_PhoneNumber", "0123");
    phone.Fill("InputField_FirstName", "A\"da");
    phone.Click("Button_Update");
    EXPECT_EQ(phone.TakeError(), "Saved: Your profile has been saved.");
    // The whole body is compared, so the unchanged fields must be absent. first_name comes first
    // although the phone number was typed first, and the quote in the name is escaped.
    EXPECT_EQ(server.Requests("/v1/users/").back().body, R"({"first_name":"A\"da","phone_number":"0123"})");
}

TEST_F(Landing, TheUploadPanelGoesByWhatIsStillWaiting)
{
    phone.LogIn(ada);
    phone.Service<GameInfo>().switchGame(GameInfo::GAME_PX);
    phone.Service<Logger>().NewSession();
    phone.Click("Button_Settings");
    phone.Click("Button_DataUpload");

    // After 3 seconds offline the upload is still being tried, and after 7 it is reported as
    // failed. The message stays queued through that, so the second press sends it, once: the
    // server ends with one message from two attempts.
    server.GoOffline();
    phone.Click("Button_Upload");
    phone.Run(3s);
    EXPECT_THAT(phone.TextOf("Text_Status"), StartsWith("Uploading game data"));
    phone.Run(4s);
    phone.Settle();
    EXPECT_THAT(phone.TextOf("Text_Status"), StartsWith("Some game data failed"));

    server.GoOnline();
    phone.Click("Button_Upload");
    EXPECT_THAT(phone.TextOf("Text_Status"), StartsWith("Good news!"));
    EXPECT_EQ(server.Messages().size(), 1U);
}

TEST_F(Landing, TheSettingsLeadToLanguagesPagesCreditsAndHiddenReplays)
{
    LogInAfterPlayingAll();
    phone.Click("Button_Settings");
    phone.Click("Button_Terms");
    EXPECT_THAT(Links::Opened(), ElementsAre(Settings::Current().webSite + "/terms/"));
    phone.Click("Button_Language");
    phone.Click("Button_Arabic");
    EXPECT_EQ(Localizer::Language(), "ar");
    EXPECT_TRUE(phone.Shows("Button_Arabic/Check") && !phone.Shows("Button_English/Check"));
    phone.Back();
    phone.Click("Button_Credits");
    phone.Click("Button_Cancel");
    phone.Click("Button_Settings");

    for (int tap = 0; tap < 3; ++tap) {
        // The button is checked before each tap, so it has to stay hidden through the first two
        // and appear with the third.
        EXPECT_FALSE(phone.Shows("Button_ReplayZB"));
        phone.Tap("Button_Version");
    }
    phone.Tap("Button_ReplayZB");
    EXPECT_TRUE(phone.UntilScene("Tutorial"));
}

TEST_F(Landing, TheBackKeyClosesTheTopOverlayFirstAndThenStepsBack)
{
    phone.LogIn(ada);
    phone.Click("Button_AddZelmoCode");
    phone.Click("Button_Submit");
    // The error popup lies over the code form, so the first Back closes the popup and the second
    // the form. With no overlay left, a third Back leads to the logout question.
    for (const char* overlay : {"Popup_Error", "ScrollView_AddZelmoCode"}) {
        EXPECT_TRUE(phone.Shows(overlay));
        phone.Back();
        EXPECT_FALSE(phone.Shows(overlay));
    }
    phone.Back();
    phone.Click("Button_Logout");

    phone.Click("Button_Login");
    phone.Click("Button_ForgotPassword");
    // Back passes through register on the way from login to intro, although the login form was
    // reached from the intro directly, so the steps follow a fixed order and not the path taken.
    for (const char* state : {"login", "register", "intro"}) {
        phone.Back();
        EXPECT_EQ(phone.LandingState(), state);
    }
    EXPECT_FALSE(Engine::Current().QuitRequested());
    phone.Back();
    EXPECT_TRUE(Engine::Current().QuitRequested());
}

} // namespace
} // namespace zelmo
