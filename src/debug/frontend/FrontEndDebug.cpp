/*
 * Carries out the operations behind the front end's debug buttons. Marking games changes flags on
 * GameInfo and then loads a scene through LeaveFor, so that the screen is built anew with the
 * flags already set. The other operations feed made-up input to the parts that handle the real
 * thing: a campaign link to Campaigns, a canned reply to the GraphQL reader and a login link to
 * ReceiveMessages.
 */
#include "debug/frontend/FrontEndDebug.h"

#include "core/Settings.h"
#include "core/text/Localizer.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneLoader.h"
#include "server/GraphQL.h"
#include "server/JsonReading.h"
#include "server/ReceiveMessages.h"
#include "shell/common/GameStarter.h"
#include "shell/common/Games.h"
#include "shell/common/ShellScreen.h"
#include "shell/landing/Campaigns.h"

#include <nlohmann/json.hpp>

namespace zelmo {

namespace {

constexpr auto MazeLoginLink = "plexaro://login?jwtToken=";

constexpr auto CannedUserReply = R"({"data": {
    "me": {"id": "1001", "email": "tester@example.test", "shareKey": "sample"},
    "myAppliedJobs": [],
    "myGameStatuses": {
        "px": {"playStatus": "none"}, "zb": {"playStatus": "none"}, "df": {"playStatus": "none"}}}})";

// The completed and skipped of a ShellGame are pointers to members of GameInfo. The callers apply
// them with .* to reach the flag of the chosen game.
const ShellGame& GameOfButton(int game)
{
    if (game == 0)
        return MazeGame;
    return game == 1 ? RestaurantGame : DefenceGame;
}

/// A session that is being created must not start its game instead.
void LeaveFor(const SceneObject& screen, std::string_view sceneName)
{
    // The starter is optional: a screen without one goes straight to the load.
    if (auto* starter = screen.Get<GameStarter>())
        starter->CleanupSessionListeners();
    SceneLoader::Load(sceneName);
}

} // namespace

void GamesStatusDebug::DEBUGSkipGameButtonClicked(int game)
{
    (*gameInfo).*GameOfButton(game).completed = true;
    LeaveFor(Object(), "GamesStatus");
}

// Writes all three flags, so a game that is not set in the argument loses its completion. With
// only px set, TY and DF become false. The zb of the argument is the TY of GameInfo.
void GamesStatusDebug::CompleteOnly(Completed games)
{
    gameInfo->CompletedGamePX = games.px;
    gameInfo->CompletedGameTY = games.zb;
    gameInfo->CompletedGameDF = games.df;
    LeaveFor(Object(), "GamesStatus");
}

void LandingDebug::DEBUGSkipGameButtonClicked(int game)
{
    (*gameInfo).*GameOfButton(game).skipped = true;
    LeaveFor(Object(), "Landing");
}

void LandingDebug::toggleLanguage()
{
    // Any language other than "ar" leads to Arabic, so this stays a two-way switch even if a third
    // language is set.
    const char* language = Localizer::Language() == "ar" ? "english" : "arabic";
    Log::Info("setting language via editor button: {}", language);
    ShellScreen::PickLanguage(language);
}

// Needs a Campaigns component on the same object. The job id is sent as text, so 12 becomes "12",
// and the whole record is passed on as a JSON string.
void LandingDebug::sendFakeCampaignLink()
{
    Log::Info("receiving fake campaign link");
    const Settings& settings = Settings::Current();
    const nlohmann::json metadata{{"link_type", "job"},
                                  {"job_id", std::to_string(settings.developer.campaignJobId)},
                                  {"access_key", settings.developer.campaignAccessKey},
                                  {"~referring_link", settings.webSite + "/campaign"},
                                  {"~channel", "debug"},
                                  {"~feature", "campaign"}};
    Ref(Get<Campaigns>())->parseReferralLink(metadata.dump());
}

void LandingDebug::parseJson()
{
    const nlohmann::json data = GraphQL::ReadReply(CannedUserReply).data;
    const auto& user = MemberOf(data, "me");
    Log::Info("user id: {}", TextOf(user, "id"));
    Log::Info("email: {}", TextOf(user, "email"));

    const auto& jobs = MemberOf(data, "myAppliedJobs");
    // The list has to be tested first, because front() must not be called on an empty array. The
    // canned reply has an empty one.
    Log::Info("{}", jobs.empty() ? "appliedJobs is empty" : jobs.front().dump());

    const auto& statuses = MemberOf(data, "myGameStatuses");
    for (const char* code : {"px", "zb", "df"})
        Log::Info("{} status: {}", code, TextOf(MemberOf(statuses, code), "playStatus"));
}

void LandingDebug::clickGraphQLButton()
{
    Log::Info("editor graphql clicked");
    // The query waits for its reply, so it is started as a routine and the click returns at once.
    Start(GraphQLCall());
}

Routine LandingDebug::GraphQLCall()
{
    co_await authenticator->getUserGraphQL();
}

Routine LandingDebug::autoRegisterSubmit()
{
    // The co_await is what makes this function a coroutine; one frame's wait is all that it does.
    co_await NextFrame();
}

void IntroDebug::pressedURL()
{
    // A missing token is logged as an error, while a scene without a ReceiveMessages is passed
    // over silently.
    const std::string& token = Settings::Current().developer.testToken;
    if (token.empty())
        Log::Error("The settings have no \"developer/testToken\"");
    else if (auto* receiver = Scene::FindFirst<ReceiveMessages>())
        receiver->openURLComplete(MazeLoginLink + token);
}

} // namespace zelmo
