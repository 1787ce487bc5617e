/*
 * Checks the client's requests as the server receives them, and what the client makes of its
 * replies. One long test walks through the account requests and compares each with a Wire, which
 * fixes its method, path, header names and body. Others cover signing, staging, escaping and the
 * reading of replies. The Failures suite then repeats the requests against each kind of broken
 * server, where every one must end without claiming success.
 */
#include "server/AccountFixture.h"
#include "server/JsonReading.h"
#include "server/ServerErrors.h"
#include "server/Signer.h"
#include "server/WebHelper.h"

namespace zelmo {
namespace {

using namespace testing;
using Requests = AccountFixture;
using Names = std::set<std::string>;

// The version is chosen per request through the Accept header: the device claim and logout use the
// first, while some requests send no Accept at all.
constexpr auto V1 = "application/vnd.zelmo.api-v1+json";
constexpr auto V2 = "application/vnd.zelmo.api-v2+json";

Names operator+(Names names, const Names& more)
{
    // Works on its own copy of the left operand, so shared sets such as Platform stay unchanged. A
    // name present on both sides is kept once.
    names.insert(more.begin(), more.end());
    return names;
}

const Names Platform = {"Content-Type", "Accept",          "Zelmo-App-Name", "Zelmo-App-Version-Name",
                        "Zelmo-App-Id", "Accept-Language", "Zelmo-Device-Id"};
// Built from Platform, which must stay above it, because objects in one source file are
// initialized in order.
const Names Signed = Platform + Names{"Zelmo-Api-Access-Key", "Zelmo-Signature", "Zelmo-Timestamp"};
const Names Token = {"Authorization"};

// What one request must look like. The accept text is empty for requests whose headers do not
// include Accept.
struct Wire {
    std::string line;
    Names headers;
    std::string accept;
    std::string body;
};

void ExpectOnTheWire(const localserver::RecordedRequest& sent, const Wire& expected)
{
    SCOPED_TRACE(expected.line);
    const auto names = std::views::keys(sent.headers);
    EXPECT_EQ(sent.method + " " + sent.path, expected.line);
    // Compares whole sets, so an unexpected header fails just as an absent one does. Names are
    // matched with their case, which is why the PATCH request lists a lower-case "authorization".
    // Host and Content-Length come from the HTTP client.
    EXPECT_EQ(Names(names.begin(), names.end()), (expected.headers + Names{"Host", "Content-Length"}));
    EXPECT_EQ(sent.Header("Accept"), expected.accept);
    EXPECT_EQ(sent.body, expected.body);
    EXPECT_THAT(sent.status, AnyOf(200, 201));
}

// The server verifies the signature, the token and the other headers' values.
TEST_F(Requests, EachHasItsMethodPathHeadersAndBody)
{
    info.switchGame(GameInfo::GAME_PX);
    info.Version = "1.23.01";
    // Contains a slash so that the paths below must show it escaped, as "my%2Fphone".
    info.DeviceID = "my/phone";
    info.CampaignJobId = 1;
    info.CampaignAccessKey = "sample";
    account.UDID = "udid";
    // Drops whatever was recorded during setup, so that the sign-up is the first entry and the
    // list lines up with the expected one.
    server.ForgetRequests();

    Finish(account.registerUser("bo@example.test", "Quote\"d-123", "Bo", "Öz", "SAMPLE"));
    // Signing up leaves a token behind; clearing it makes the sign-in below start without one.
    account.JwtToken.clear();
    SignIn();
    Finish(account.getUser());
    Finish(account.checkEligibility("9.1", "TepanyoMobile"));
    Finish(account.resetPassword(ada.email));
    Finish(account.patchUser(R"({"last_name":"King"})"));
    Finish(account.addJobCode("SAMPLE"));
    Finish(account.getMyGamesStatus());
    Finish(account.getMyZelmos(false));
    Finish(account.getMyZelmos(true));
    Finish(account.getUserGraphQL());
    Finish(account.applyToJobGraphQL());
    Finish(account.logout());

    const std::string user = "/users/" + ada.id;
    // Expected twice, after the sign-in and after getUser: each of them is followed by a claim of
    // this device's sessions. The sign-up is not.
    const Wire claim = {"POST /gamesessions/devices/my%2Fphone/claim", Platform + Token, V1, "null"};
    const Names graph = {"Content-Type", "Authorization"};
    const std::vector<Wire> expected = {
        {"POST /signup", Signed, V2,
         R"({"email":"bo@example.test","password":"Quote\"d-123","firstName":"Bo","lastName":"Öz",)"
         R"("sendEmail":"True","jobCode":"SAMPLE"})"},
        {"POST /user/login", Platform, V2,
         R"({"email":"ada@example.test","password":"Sesame-1815","appType":"game","appName":"Plexaro",)"
         R"("appVersionName":"1.23.01","udid":"udid"})"},
        claim,
        {"GET " + user, Platform + Token, V2, "{}"},
        claim,
        {"GET /gamesessions/devices/my%2Fphone/TepanyoMobile/9.1/eligibility", Signed, V2, "null"},
        {"POST /user/resetpassword",
         {"Content-Type", "Accept-Language", "Zelmo-Device-Id"},
         "",
         R"({"email":"ada@example.test"})"},
        {"PATCH /v1" + user,
         {"Content-Type", "Zelmo-App-Version-Name", "Zelmo-Device-Id", "authorization"},
         "",
         R"({"last_name":"King"})"},
        {"POST " + user + "/jobcodes/SAMPLE", Platform + Token + Names{"Zelmo-Timestamp"}, V2, "{}"},
        {"GET " + user + "/gameinformation", Signed + Token, V2, "null"},
        {"GET " + user + "/zelmos", Signed + Token, V2, "null"},
        {"GET " + user + "/superzelmos", Signed + Token, V2, "null"},
        {"POST /graphql", graph, "",
         "{me {id email shareKey}myAppliedJobs {id title requiredGames {id gameName}}"
         "myGameStatuses {px {playStatus}zb {playStatus}df {playStatus}}}"},
        {"POST /graphql", graph, "",
         R"(mutation{applyToJob(jobId:1,accessKey:"sample"){job {id title requiredGames {id gameName}}}})"},
        {"POST /user/logout", Platform + Token, V1, "null"},
    };
    const auto sent = server.Requests();
    // Stops here if the counts differ, since the loop indexes both lists together and would
    // otherwise run past the end of the shorter one.
    ASSERT_EQ(sent.size(), expected.size());
    for (std::size_t index = 0; index < sent.size(); ++index)
        ExpectOnTheWire(sent[index], expected[index]);
    EXPECT_EQ(sent[0].Header("Accept-Language"), "en");
    // "eyJ" is how a JSON web token begins, so the count catches any user's token and not just
    // Ada's.
    EXPECT_EQ(phone.log.Count(ada.password) + phone.log.Count("eyJ"), 0) << "a password or token was logged";
}

TEST(Signer, MatchesTheChainOfFourCodesFromOpenSsl)
{
    // openssl dgst -sha256 -mac HMAC, first with key:the-secret and then with each result as hexkey.
    const Signer signer{"The-Access-Key", "the-secret"};
    // The expected code comes from an independent tool, so a mistake made alike by the client and
    // the local server would still show here.
    EXPECT_EQ(signer.getSignature(1700000000, "GET", "https://API.example.test/users/7/zelmos"),
              "1a891e5fe90506278052c731569cbee9dd1c3869a3fd2c3af4b02f0219f22155");
}

TEST_F(Requests, GoToStagingSignedOverTheProductionAddress)
{
    SignIn();
    server.ForgetRequests();
    // Switched on after the sign-in, so only the two requests below go to staging. The first is
    // signed, and its accepted reply shows that the server could verify the signature despite the
    // added path.
    info.useStaging = true;

    Finish(account.getMyGamesStatus());
    Finish(account.getUserGraphQL());

    EXPECT_EQ(server.Requests("/staging/").size(), 2U);
    EXPECT_TRUE(account.isGamesStatusRetrieved());
    EXPECT_THAT(account.ZelmoShareURL, StartsWith(server.Address() + "/staging/sharezelmos/"));
}

TEST_F(Requests, KeepOutsideTextInItsPlace)
{
    SignIn();
    // Each code must remain a single path segment. Slash, question mark and space are escaped, and
    // so are codes made only of dots, which would otherwise mean the current or the parent folder.
    for (const auto& [code, segment] :
         {std::pair{"a/b?c d", "a%2Fb%3Fc%20d"}, {"..", "%2E%2E"}, {".", "%2E"}}) {
        Finish(account.addJobCode(code));
        EXPECT_EQ(server.Requests().back().path, "/users/" + ada.id + "/jobcodes/" + segment);
        EXPECT_EQ(account.JobCodeResultTitle, "Job code you entered was not found.");
    }

    // Holds a quote, a backslash, a line feed and a control character. Each must be escaped inside
    // the query's text, or the key would end early and the rest would be read as part of the
    // query.
    info.CampaignAccessKey = "a\"){x\\\n\x01";
    Finish(account.applyToJobGraphQL());
    EXPECT_THAT(server.Requests().back().body, HasSubstr(R"(accessKey:"a\"){x\\\n\u0001"){job)"));
    EXPECT_EQ(account.ErrorString, "This job link is not valid.");
}

// The status does not simply follow the HTTP code. A 500 with an empty object and a 404 for an
// unknown job both end as Complete, while an unreadable 500 is an Error with the general text. A
// known code is turned into its own wording, an unknown one is passed on as the detail, and an
// empty 204 still yields a table.
TEST_F(Requests, EndInTheStateThatTheReplyCallsFor)
{
    const std::string unexplained =
        "Internal error FH\nPlease log out and log back in. If you continue to get "
        "this error, contact support@example.test with the code FH";
    constexpr auto Error = WebHelper::STATUS_Error;
    constexpr auto Complete = WebHelper::STATUS_Complete;
    const struct {
        int code;
        std::string body;
        WebHelper::Status status;
        bool hasTable;
        std::string message;
        std::string detail;
    } replies[] = {
        {401, R"({"defaultUserMessage":"No","message":"INVALID_PASSWORD"})", Error, true, "No",
         "Invalid password"},
        {400, R"({"message":"SESSION_HASH_COLLISION"})", Error, true, "", "SESSION_HASH_COLLISION"},
        {400, R"({"defaultUserMessage":"Old","message":"DEPRECATED_GAME_VERSION"})", Error, true, "Old",
         "Old"},
        {400, R"({"message":"GAME_NOT_FOUND"})", Error, true, "",
         "Internal Error GNF:\nPlease try again. If you continue to get this error, contact us at "
         "support@example.test with the code GNF"},
        {500, "<HTML>", Error, false, unexplained, ""},
        {400, R"({"message":"Null"})", Complete, true, "", "Null"},
        {500, "{}", Complete, true, "", ""},
        {404, R"({"message":"JOB_NOT_FOUND"})", Complete, true, "", ""},
        {204, "", Complete, true, "", ""},
        {200, "<HTML>", Complete, false, "", ""},
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.body);
        server.Inject("/any", Fault::Answer(reply.code, reply.body));
        // A fresh helper for each reply, so that no status, table or message carries over from the
        // row before.
        WebHelper helper;
        Finish(helper.APIPost2(server.Address() + "/any", "{}", {}, false));
        EXPECT_EQ(helper.GetStatus(), reply.status);
        EXPECT_EQ(helper.GetResponseTable() != nullptr, reply.hasTable);
        EXPECT_EQ(helper.GetErrorMessage(), reply.message);
        EXPECT_EQ(helper.GetErrorDetail(), reply.detail);
    }
}

// The first number is 2^53 + 1, which a double cannot hold, so whole numbers must not pass through
// one. 1e3 is written out as 1000 and true as "True", while null and an absent name both read as
// empty text.
TEST(JsonReading, ReadsAnyValueAsText)
{
    const auto values =
        ParseJsonObject(R"({"a":9007199254740993,"b":1e3,"c":true,"d":null,"e":2.5,"f":"[[["})");
    std::string texts;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "absent"})
        texts += TextOf(values, name) + "|";
    EXPECT_EQ(texts, "9007199254740993|1000|True||2.5|[[[||");
}

struct Trouble {
    const char* name;
    std::function<Fault()> fault; ///< none for a server that refuses connections
    bool hasGoodStatus = false;
    const char* restText = nullptr; ///< what a REST request must report, where that is fixed
};

// Nested(2) gives {"success":[[]]}. At the depth used below, a parser that called itself once per
// bracket could run out of stack.
std::string Nested(int depth)
{
    return R"({"success":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// The expected names are there but with values of the wrong types, so code that checks only for a
// name's presence would go wrong on them.
constexpr auto WrongTypes = R"({"success":true,"userId":[1],"id":{},"eligible":"yes","zelmos":7,"token":[],
                               "data":{"me":3,"myAppliedJobs":"x","applyToJob":{"job":[]}}})";

// hasGoodStatus marks replies whose status is fine and only the body is unusable. Huge is not
// among them: at 17 MiB the client drops the reply and reports a failed connection.
const Trouble Troubles[] = {
    {"Refused", nullptr, false, ERROR_NO_CONNECTION},
    {"TimedOut", Fault::Hang, false, ERROR_TIMED_OUT},
    {"Dropped", Fault::DropBefore, false, ERROR_CONNECTION_FAILED},
    {"ProxyPage", [] { return Fault::Answer(503, "<HTML>503</HTML>"); }},
    {"Forbidden", [] { return Fault::Answer(403, R"({"defaultUserMessage":"No"})"); }, false, "No"},
    {"Unexplained", [] { return Fault::Answer(500, "{}"); }},
    {"Huge", [] { return Fault::Answer(200, '"' + std::string(17 << 20, 'x') + '"'); }, false,
     ERROR_CONNECTION_FAILED},
    {"WrongTypes", [] { return Fault::Answer(200, WrongTypes); }, true},
    {"DeeplyNested", [] { return Fault::Answer(200, Nested(200'000)); }, true},
};

class Failures : public AccountFixture, public WithParamInterface<Trouble> {
protected:
    void SetUp() override
    {
        // Signs in while the server still works, because the requests under test need a user; the
        // trouble starts only afterwards.
        SignIn();
        if (!GetParam().fault)
            return server.GoOffline();
        const Fault fault = GetParam().fault();
        // A held request ends only by timing out. The scale makes that 200 times sooner, so a
        // series of them stays within the time that Finish allows.
        if (fault.kind == Fault::Kind::Hang)
            Http::SetTimeoutScale(0.005F);
        // The path "/" covers every request, and Always keeps the trouble in place for the whole
        // test.
        server.Inject("/", fault, LocalServer::Always);
    }

    /// The request must end without its done event. Returns its error text.
    std::string Fail(Routine request, Event<>& done)
    {
        // Counting starts before the request runs, as the routine does nothing until ErrorOf hands
        // it to Finish.
        const int& successes = Count(done);
        const std::string text = ErrorOf(std::move(request));
        EXPECT_EQ(successes, 0);
        return text;
    }

    std::string ErrorOf(Routine request)
    {
        // Cleared first, so that the text returned belongs to this request and not to an earlier
        // one.
        account.ErrorString.clear();
        Finish(std::move(request));
        EXPECT_FALSE(account.isBusy());
        return account.ErrorString;
    }
};

TEST_P(Failures, EveryRequestEndsAndNoneClaimsSuccess)
{
    using Client = UserAuthenticator;
    const char* fixedText = GetParam().restText;
    // Where the trouble fixes the wording, the text must match it exactly; elsewhere any text that
    // is not empty will do.
    const Matcher<std::string> explained = fixedText ? Matcher<std::string>(fixedText) : Not(IsEmpty());

    Fail(account.authenticate(false, ada.email, ada.password, ""), Client::OnLogin);
    Fail(account.getUser(), Client::OnGetUser);
    EXPECT_THAT(Fail(account.patchUser("{}"), Client::OnPatch), explained);
    // These go through ErrorOf instead of Fail and are judged by their text alone; the user query,
    // for one, raises its event after a failure as well.
    EXPECT_NE(ErrorOf(account.getUserGraphQL()), "");
    EXPECT_NE(ErrorOf(account.applyToJobGraphQL()), "");
    EXPECT_NE(ErrorOf(account.getMyZelmos(false)), "");
    // Only has to end and leave the client idle; its text is not checked, and the eligibility flag
    // is checked further down.
    ErrorOf(account.checkEligibility("1", "Plexaro"));

    // These four do not read their reply, so only its status can fail them.
    if (!GetParam().hasGoodStatus) {
        EXPECT_THAT(Fail(account.registerUser("b@example.test", "Abcdef12", "", "", ""), Client::OnRegister),
                    explained);
        EXPECT_THAT(Fail(account.resetPassword(ada.email), Client::OnResetPassword), explained);
        EXPECT_THAT(Fail(account.addJobCode("SAMPLE"), Client::OnAddJobCode), explained);
        EXPECT_THAT(Fail(account.getMyGamesStatus(), Client::OnGetMyGamesStatus), explained);
    }
    // The failed requests, a repeated sign-in among them, must leave the present user signed in
    // and grant nothing.
    EXPECT_EQ(account.UID, ada.id);
    EXPECT_FALSE(account.AppEligiblePX || info.CompletedGamePX);

    // Signing out has to work on the phone even when the server cannot confirm it.
    Finish(account.logout());
    EXPECT_FALSE(account.isLoggedIn());
}

// Each case is named after its row, so the names must be unique and made of letters and digits
// only, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(, Failures, ValuesIn(Troubles), [](const auto& row) { return row.param.name; });

} // namespace
} // namespace zelmo
