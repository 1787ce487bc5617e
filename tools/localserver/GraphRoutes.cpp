/*
 * Answers the app's user query and its job application at a single address. AnswerGraphRequest
 * resolves the token to an account, then compares the body with the fixed texts and passes it to
 * one of two answer functions. Requests of the wrong form are thrown as Malformed, while a bad
 * token or job link gets a GraphQL error as its reply.
 */
#include "localserver/Call.h"
#include "localserver/Encoding.h"
#include "localserver/Routes.h"
#include "localserver/Samples.h"

// The server knows the app's two GraphQL requests by their texts; it has no GraphQL parser.
namespace zelmo::localserver {
namespace {

// The body has to equal this text byte for byte. A changed space or field order in the app makes
// its query fail as an unknown text, so both sides must change together.
constexpr std::string_view UserQuery =
    "{me {id email shareKey}myAppliedJobs {id title requiredGames {id gameName}}"
    "myGameStatuses {px {playStatus}zb {playStatus}df {playStatus}}}";
constexpr std::string_view ApplicationStart = "mutation{applyToJob(jobId:";
constexpr std::string_view ApplicationMiddle = ",accessKey:";
constexpr std::string_view ApplicationEnd = "){job {id title requiredGames {id gameName}}}}";

Reply GraphError(const char* message)
{
    const Json error = {{"message", message}};
    return JsonReply({{"data", nullptr}, {"errors", Json::array({error})}});
}

Json SampleJobRecord(const Options& options)
{
    Json games = Json::array();
    // The size is read before the new entry goes in, so the ids run 1, 2, 3 in the order of the
    // names.
    for (const std::string& name : options.sampleJobGames)
        games.push_back({{"id", games.size() + 1}, {"gameName", name}});
    return {{"id", SampleJob::Id}, {"title", SampleJob::Title}, {"requiredGames", games}};
}

Reply AnswerUserQuery(Backend& backend, const Account& account)
{
    Json data;
    data["me"] = {{"id", account.id}, {"email", account.email}, {"shareKey", account.shareKey}};

    data["myAppliedJobs"] = Json::array();
    if (account.appliedToSampleJob)
        data["myAppliedJobs"].push_back(SampleJobRecord(backend.options));

    // The codes must be those that UserQuery asks for, since the app finds each status under its
    // code.
    for (const auto& [code, game] :
         {std::pair{"px", MazeGame}, {"zb", RestaurantGame}, {"df", DefenceGame}}) {
        const bool played = backend.store.AccountHasPlayed(account.id, game);
        data["myGameStatuses"][code]["playStatus"] = played ? "completed" : "none";
    }
    return JsonReply({{"data", data}});
}

// Gets what stands between the fixed start and end, such as 12,accessKey:"abc", and cuts it at the
// middle text into the job number and the quoted key. The account is a copy, so the application
// counts only once Update has written it back.
Reply AnswerApplication(Backend& backend, Account account, std::string_view arguments)
{
    const std::size_t middle = arguments.find(ApplicationMiddle);
    if (middle == std::string_view::npos)
        throw Malformed("the job application has no access key");

    // A GraphQL string is spelt like a JSON string.
    const auto jobId = WholeNumber(arguments.substr(0, middle));
    // With exceptions switched off, text that does not parse gives a discarded value, which is not
    // a string and is refused with the other bad arguments.
    const Json accessKey = Json::parse(arguments.substr(middle + ApplicationMiddle.size()), nullptr, false);
    if (!jobId || !accessKey.is_string())
        throw Malformed("the job application's arguments are not a number and a string");
    const bool keyFits = accessKey == SampleJob::AccessKey || accessKey == backend.campaignAccessKey;
    if (*jobId != SampleJob::Id || !keyFits)
        return GraphError("This job link is not valid.");

    account.appliedToSampleJob = true;
    backend.store.Update(account);
    Json reply;
    reply["data"]["applyToJob"]["job"] = SampleJobRecord(backend.options);
    return JsonReply(reply);
}

Reply AnswerGraphRequest(const Call& call)
{
    call.RequireHeader("Content-Type", "application/graphql");
    const auto credential = Split(call.request.Header("Authorization"), ' ');
    // Split returns at least one piece, so front exists even when the header is missing; its empty
    // piece is then refused here.
    if (credential.front() != "JWT")
        throw Malformed("the header Authorization does not begin with JWT");
    const auto account = call.backend.AccountOfToken(credential.back());
    if (!account)
        return GraphError("Please sign in again.");

    std::string_view text = call.request.body;
    if (text == UserQuery)
        return AnswerUserQuery(call.backend, *account);
    if (!text.starts_with(ApplicationStart) || !text.ends_with(ApplicationEnd))
        throw Malformed("the GraphQL text is neither the user query nor a job application");
    // Only the view shrinks; the body it points into belongs to the request and stays unchanged.
    text.remove_prefix(ApplicationStart.size());
    text.remove_suffix(ApplicationEnd.size());
    return AnswerApplication(call.backend, *account, text);
}

} // namespace

std::vector<Route> GraphRoutes()
{
    return {{"POST", "/graphql", AnswerGraphRequest}};
}

} // namespace zelmo::localserver
