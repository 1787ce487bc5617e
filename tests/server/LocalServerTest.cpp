/*
 * Tests the local server itself, since the client tests are only as strict as its checks. Genuine
 * requests are produced by the real client and logger, copied from the server's record, altered in
 * one respect and sent again through Replay. Other tests report the ends of maze levels and watch
 * how the server derives completion and the next level list from them. The last ones cover its
 * sign-in page and what its database keeps across a restart.
 */
#include "server/AccountFixture.h"
#include "telemetry/Logger.h"
#include "telemetry/messages/MazeEvents.h"
#include "telemetry/upload/Gzip.h"

#include <nlohmann/json.hpp>

namespace zelmo {
namespace {

using namespace testing;
using localserver::RecordedRequest;

/// The server is the client's check, so these tests show that it notices.
class StandIn : public AccountFixture {
protected:
    /// Sends a recorded request again, and keeps its refusal from failing the test.
    HttpResponse Replay(const localserver::Request& recorded)
    {
        HttpRequest request;
        request.method = recorded.method == "GET" ? HttpMethod::Get : HttpMethod::Post;
        request.url = server.Address() + recorded.path;
        request.body = recorded.body;
        // Host and Content-Length are left to the HTTP client, which writes its own; a copied
        // length would be wrong once the body has been altered.
        for (const auto& [name, value] : recorded.headers)
            if (name != "Host" && name != "Content-Length")
                request.SetHeader(name, value);

        const HttpCall call = Http::Send(request);
        EXPECT_TRUE(phone.Until([&] { return call.IsDone(); }));
        // Empties the server's whole record, so a test has to copy the requests it wants to replay
        // before the first call.
        server.ForgetRequests();
        return call.Response();
    }

    void OpenMazeSession()
    {
        // The game is chosen before the session is created, and the wait ensures that messages
        // queued afterwards have a session to belong to.
        info.switchGame(GameInfo::GAME_PX);
        auto& logger = phone.Service<Logger>();
        logger.NewSession();
        ASSERT_TRUE(phone.Until([&] { return !logger.isCreatingSession(); }));
    }

    void EndLevel(int level, std::string_view outcome = "skipped")
    {
        // The level's end is queued first and then passed on by phone.Messages(), because callers
        // look for the resulting batch right after this returns.
        Logger::QuickQueueMessage(LevelEvent_LevelEnd_PX(LevelValues{.levelID = level}, 0, outcome));
        phone.Messages();
    }
};

// The first row for each request is unaltered and serves as the control: the talent request may be
// repeated and gets 200, while a stored batch gets 409. Since the altered batches get other codes,
// their faults are found before the repetition is. A valid token of another user gives 403, an
// absent one 401.
TEST_F(StandIn, RefusesARequestThatWasTamperedWith)
{
    SignIn();
    Finish(account.getMyGamesStatus());
    const RecordedRequest talents = server.Requests().back();
    OpenMazeSession();
    EndLevel(1);
    const RecordedRequest batch = server.Requests("/messages/").back();
    const std::size_t stored = server.Messages().size();
    const std::string otherToken = server.CreateUser("bo@example.test").token;

    const struct {
        const RecordedRequest& original;
        std::function<void(RecordedRequest&)> tamper;
        int status;
    } cases[] = {
        {talents, [](auto&) {}, 200},
        {talents, [](auto& sent) { sent.headers["Zelmo-Timestamp"] = "1"; }, 401},
        {talents, [](auto& sent) { sent.headers["Authorization"] += "x"; }, 401},
        {talents, [](auto& sent) { sent.headers.erase("Zelmo-Device-Id"); }, 400},
        {talents, [](auto& sent) { sent.body.clear(); }, 400},
        {batch, [](auto&) {}, 409},
        {batch, [](auto& sent) { sent.headers.erase("Authorization"); }, 401},
        {batch, [&](auto& sent) { sent.headers["Authorization"] = "Bearer " + otherToken; }, 403},
        {batch, [](auto& sent) { sent.body.pop_back(); }, 400},
        {batch, [](auto& sent) { sent.path += "9"; }, 400},
        {batch, [](auto& sent) { sent.headers["meta-data"] = "{}"; }, 400},
    };
    for (const auto& row : cases) {
        RecordedRequest request = row.original;
        row.tamper(request);
        EXPECT_EQ(Replay(request).status, row.status) << "row " << &row - cases;
    }
    // No replay, whatever its status, may add to the stored messages.
    EXPECT_EQ(server.Messages().size(), stored);
}

// The batch goes back to a path that has already been stored, where an unaltered copy would get
// 409. The expected 400 therefore shows that the keys are checked before the repetition.
TEST_F(StandIn, RefusesAMessageWhoseKeysAreNotThoseOfItsType)
{
    OpenMazeSession();
    EndLevel(1);
    const RecordedRequest batch = server.Requests("/messages/").back();
    // Bodies travel compressed, so the batch is unpacked here, and each altered copy is packed
    // again before it is sent.
    const nlohmann::json sent = nlohmann::json::parse(*Gunzip(batch.body));
    const std::size_t stored = server.Messages().size();

    const struct {
        std::function<void(nlohmann::json&)> tamper;
        const char* complaint;
    } cases[] = {
        {[](auto& message) { message.erase("levelOutcome"); },
         R"(message 1 ("LevelEvent_LevelEnd") has no key levelOutcome)"},
        {[](auto& message) { message["levelColour"] = "red"; },
         R"(message 1 ("LevelEvent_LevelEnd") has a key levelColour, which its type does not have)"},
        {[](auto& message) { message["levelScore"] = "0"; },
         R"(message 1 ("LevelEvent_LevelEnd") has a text as levelScore, which must be a whole number)"},
        {[](auto& message) { message["levelScore"] = 0.5; },
         R"(message 1 ("LevelEvent_LevelEnd") has a number as levelScore, which must be a whole number)"},
        // A pause is Plexaro's without a new state and Drenchford's with one, which is a text.
        {[](auto& message) {
             message["eventType"] = "LevelEvent_Pause";
             // A level end's own keys are removed so that the type of newState is the only thing
             // left to complain about.
             message.erase("levelScore");
             message.erase("levelOutcome");
             message["newState"] = 7;
         },
         R"(message 1 ("LevelEvent_Pause") has a whole number as newState, which must be a text)"},
        {[](auto& message) { message["eventType"] = "LevelEvent_LevelJump"; },
         R"(message 1 ("LevelEvent_LevelJump") is of no known type)"},
    };
    for (const auto& row : cases) {
        nlohmann::json messages = sent;
        row.tamper(messages["messages"].back());
        RecordedRequest request = batch;
        request.body = Gzip(messages.dump());

        const HttpResponse reply = Replay(request);
        EXPECT_EQ(reply.status, 400);
        const auto body = nlohmann::json::parse(reply.body, nullptr, false);
        EXPECT_EQ(body["message"], "INVALID_PARAMETER");
        EXPECT_EQ(body["complaint"], row.complaint);
    }
    EXPECT_EQ(server.Messages().size(), stored);
}

// The levels are ended partly as a guest and partly after signing in, and both parts must count
// for the account. The list finishes with a second 5, yet ending 5 does not complete the game;
// ending 12 does, even though it was skipped.
TEST_F(StandIn, CountsAClaimedGameAsPlayedOnceItsLastLevelHasEnded)
{
    server.SetMazeLevels({5, 12, 5});
    account.prepUnregisteredUser();
    OpenMazeSession();
    EndLevel(5);
    SignIn();
    Finish(account.getUserGraphQL());
    EXPECT_FALSE(info.CompletedGamePX);

    EndLevel(12);
    Finish(account.getUserGraphQL());
    EXPECT_TRUE(info.CompletedGamePX);
}

TEST_F(StandIn, LeavesTheMazeLevelsThatTheAccountHasWonOutOfItsList)
{
    server.SetMazeLevels({40, 12, 5});
    const auto levelListOfANewSession = [&] {
        // Cleared first, so the returned list can only have come from the new session.
        info.LevelList.clear();
        OpenMazeSession();
        return info.LevelList;
    };
    SignIn();
    EXPECT_THAT(levelListOfANewSession(), ElementsAre(40, 12, 5));

    // The win reported as level 0 takes 40 out of the list, while the skipped 12 stays in.
    EndLevel(0, "won");
    EndLevel(12, "skipped");
    EXPECT_THAT(levelListOfANewSession(), ElementsAre(12, 5));

    // With all three levels won nothing would be left, so the full list comes back. A guest on the
    // same device also gets the full list, because wins belong to the account.
    EndLevel(12, "won");
    EndLevel(5, "won");
    EXPECT_THAT(levelListOfANewSession(), ElementsAre(40, 12, 5));

    account.prepUnregisteredUser();
    EXPECT_THAT(levelListOfANewSession(), ElementsAre(40, 12, 5));
}

TEST_F(StandIn, ItsSignInPageEndsInALoginLink)
{
    const std::string form = "action=signin&email=ada%40example.test&password=";
    // "ey" is how a signed-in user's token begins, so finding it in the link shows that a real
    // token was issued.
    EXPECT_THAT(Replay({"POST", "/signin", {}, form + ada.password}).body,
                HasSubstr("zelmo://login?jwtToken=ey"));
    EXPECT_THAT(Replay({"POST", "/signin", {}, form + "wrong"}).body, HasSubstr("was not recognized"));
    // The encoded email decodes to a quote and a script tag, which the page must not repeat as
    // markup.
    EXPECT_THAT(Replay({"POST", "/signin", {}, "email=%22%3E%3Cscript%3E"}).body, Not(HasSubstr("<script>")));
}

TEST(StandInRestart, KeepsAccountsAndSecretsAndRefusesATakenPort)
{
    // Declared before the server so that it is destroyed after it; the database must be closed
    // before its folder is removed.
    const TemporaryFolder folder;
    localserver::Options options{.databaseFile = folder.Path() / "server.sqlite"};
    std::optional<LocalServer> server(options);
    server->CreateUser();
    const nlohmann::json before = server->AppSettings();

    const std::string address = server->Address();
    // The port is the number after the address's last colon, and the first server is still
    // listening on it.
    EXPECT_THROW(LocalServer({.port = std::stoi(address.substr(address.rfind(':') + 1))}),
                 std::runtime_error);

    // emplace destroys the old server before it builds the new one, so the two never hold the
    // database at the same time. Creating the same user again then fails, because the account was
    // read back from the file.
    server.emplace(options);
    EXPECT_THROW(server->CreateUser(), std::invalid_argument);
    EXPECT_EQ(server->AppSettings()["apiSecretKey"], before["apiSecretKey"]);
    EXPECT_EQ(server->AppSettings()["developer"], before["developer"]);
}

} // namespace
} // namespace zelmo
