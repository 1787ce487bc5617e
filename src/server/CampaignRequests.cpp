#include "core/services/GameInfo.h"
#include "engine/net/Url.h"
#include "server/GraphQL.h"
#include "server/JsonReading.h"
#include "server/UserAuthenticator.h"
#include "server/WebHelper.h"

// The account client's two GraphQL requests.
namespace zelmo {
namespace {

// The server's game names contain these.
constexpr auto MazeProduct = "Plexaro";
constexpr auto RestaurantProduct = "Tepanyo";
constexpr auto DefenceProduct = "Drenchford";

bool Contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != std::string_view::npos;
}

CampaignInfo CampaignOf(const nlohmann::json& job)
{
    std::string names;
    for (const auto& game : MemberOf(job, "requiredGames"))
        names += TextOf(game, api::GAME_NAME_TITLE);
    return {.CampaignTitle = TextOf(job, "title"),
            .pxRequired = Contains(names, MazeProduct),
            .tyRequired = Contains(names, RestaurantProduct),
            .dfRequired = Contains(names, DefenceProduct)};
}

bool IsUserQueryAnswer(const nlohmann::json& data)
{
    const auto& statuses = MemberOf(data, "myGameStatuses");
    return !TextOf(MemberOf(data, "me"), "id").empty() && MemberOf(data, "myAppliedJobs").is_array() &&
           MemberOf(statuses, "px").is_object() && MemberOf(statuses, "zb").is_object() &&
           MemberOf(statuses, "df").is_object();
}

bool HasPlayed(const nlohmann::json& data, const char* gameCode)
{
    return TextOf(MemberOf(MemberOf(data, "myGameStatuses"), gameCode), "playStatus") != "none";
}

} // namespace

Routine UserAuthenticator::getUserGraphQL(RequestOutcomePtr outcome)
{
    if (!outcome)
        outcome = NewOutcome();
    gettingUserGraphQL = true;
    ErrorString.clear();
    OnGetUserGraphQLStart();
    co_await AskGraph(GraphQL::UserQuery, &UserAuthenticator::ReadUserQuery, *outcome);
    OnGetUserGraphQL();
    gettingUserGraphQL = false;
}

Routine UserAuthenticator::applyToJobGraphQL(RequestOutcomePtr outcome)
{
    if (!outcome)
        outcome = NewOutcome();
    const std::string mutation = GraphQL::JobApplication(Info().CampaignJobId, Info().CampaignAccessKey);
    applyingToJobGraphQL = true;
    ErrorString.clear();
    OnApplyToJobGraphQLStart();
    co_await AskGraph(mutation, &UserAuthenticator::ReadJobApplication, *outcome);
    if (!outcome->succeeded)
        Log::Info("error message: {}", outcome->error);
    OnApplyToJobGraphQL();
    applyingToJobGraphQL = false;
}

void UserAuthenticator::prepRequiredGames(std::string_view jsonString)
{
    GameInfo& info = Info();
    (Contains(jsonString, MazeProduct) ? info.RequirePX : info.SkipGamePX) = true;
    (Contains(jsonString, RestaurantProduct) ? info.RequireTY : info.SkipGameTY) = true;
    (Contains(jsonString, DefenceProduct) ? info.RequireDF : info.SkipGameDF) = true;
}

Routine UserAuthenticator::AskGraph(std::string text, GraphReader read, RequestOutcome& outcome)
{
    const std::string url = Settings::Current().hosts.graphQL + api::GRAPHQL_URL;
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = Info().useStaging ? WebHelper::StagingAddress(url) : url;
    request.body = std::move(text);
    request.SetHeader(api::CONTENTTYPE_HEADER_NAME, api::CONTENTTYPE_GRAPHQL_HEADER);
    request.SetHeader(api::AUTHORIZATION_HEADER, "JWT " + JwtToken);

    const int usersForgottenBefore = usersForgotten;
    const HttpCall call = Http::Send(std::move(request));
    co_await Until([&] { return call.IsDone(); });
    if (usersForgotten != usersForgottenBefore)
        co_return;

    const std::string body = call.Response().Finished() ? call.Response().body : "";
    outcome.status = call.Response().Finished() ? call.Response().status : 0;
    const GraphQL::Reply reply = GraphQL::ReadReply(body);
    if (!reply.error.empty())
        Fail(outcome, reply.error);
    else if (!(this->*read)(reply.data, body))
        Fail(outcome, GraphQL::NoDataText);
    else
        outcome.succeeded = true;
}

bool UserAuthenticator::ReadUserQuery(const nlohmann::json& data, std::string_view replyText)
{
    if (!IsUserQueryAnswer(data))
        return false;

    const auto& jobs = MemberOf(data, "myAppliedJobs");
    if (jobs.empty()) {
        Log::Info("appliedJobs is empty");
    } else {
        prepRequiredGames(replyText);
        MyCampaigns.clear();
        std::ranges::transform(jobs, std::back_inserter(MyCampaigns), CampaignOf);
    }

    GameInfo& info = Info();
    info.CompletedGamePX = HasPlayed(data, "px");
    info.CompletedGameTY = HasPlayed(data, "zb");
    info.CompletedGameDF = HasPlayed(data, "df");

    const auto& me = MemberOf(data, "me");
    UID = TextOf(me, "id");
    // A guest who signs up is signed in by this reply.
    UnregisteredSession = false;
    ZelmoShareURL = info.Hosts().businessWeb + api::SHARE_URL + Url::EncodeSegment(TextOf(me, "shareKey"));
    return true;
}

bool UserAuthenticator::ReadJobApplication(const nlohmann::json& data, std::string_view replyText)
{
    const auto& title = MemberOf(MemberOf(MemberOf(data, "applyToJob"), "job"), "title");
    if (!title.is_string())
        return false;

    Info().CampaignTitle = TextOf(title);
    prepRequiredGames(replyText);
    return true;
}

} // namespace zelmo
