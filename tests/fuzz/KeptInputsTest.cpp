/*
 * Runs every kept input through the check for its folder and compares the outcome with the prefix
 * of its file name. The same inputs then meet the app itself: saved records and queues are placed
 * in a phone's data folder, and server replies are injected while the account client and the
 * logger make their requests. InputsOf supplies them all from the folder that ZELMO_FUZZ_INPUTS
 * names. Some tests also compare whole names, such as accepted-sign-in, so renaming an input can
 * change what is expected of it.
 */
#include "core/save/GameDataManager.h"
#include "engine/platform/Files.h"
#include "fuzz/Checks.h"
#include "server/AccountFixture.h"
#include "telemetry/Logger.h"
#include "telemetry/upload/QueueFile.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

// The inputs that the fuzz targets found faults with, and their seeds. Each is named for what the reader must
// make of it: "accepted-..." or "refused-...".
namespace zelmo::fuzz {
namespace {

using Check = Outcome (*)(std::string_view);

// The folder is both the subfolder that holds the inputs and the source of the test's name.
struct Reader {
    const char* folder;
    Check check;
};

const Reader Readers[] = {{"save-file", CheckSaveFile},
                          {"queue-file", CheckQueueFile},
                          {"download-index", CheckDownloadIndex},
                          {"web-token", CheckWebToken},
                          {"link", CheckLink},
                          {"server-reply", CheckServerReply}};

struct Input {
    std::string name;
    std::string bytes;

    // A name without this prefix counts as refused here, so KeptInputs first asserts that one of
    // the two prefixes is present.
    bool MustBeAccepted() const { return name.starts_with("accepted-"); }
};

std::vector<Input> InputsOf(std::string_view folder)
{
    // An unset variable gives an empty list, which KeptInputs and ServerReplies turn into a
    // failure. A folder that does not exist makes directory_iterator throw instead.
    const char* root = std::getenv("ZELMO_FUZZ_INPUTS");
    std::vector<Input> inputs;
    if (!root)
        return inputs;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(root) / folder))
        inputs.push_back({file.path().filename().string(), Files::Read(file.path()).bytes});
    // A directory is listed in no particular order. Sorting gives the same sequence on each run,
    // which matters where one phone or account takes the inputs one after another.
    std::ranges::sort(inputs, {}, &Input::name);
    return inputs;
}

class KeptInputs : public testing::TestWithParam<Reader> {};

TEST_P(KeptInputs, AreReadWithoutFaultAndAcceptedOrRefusedAsNamed)
{
    const auto inputs = InputsOf(GetParam().folder);
    // With no inputs the loop below would check nothing and the test would pass.
    ASSERT_FALSE(inputs.empty()) << "ZELMO_FUZZ_INPUTS names no folder of kept inputs";
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.name);
        ASSERT_TRUE(input.name.starts_with("accepted-") || input.name.starts_with("refused-"));
        const Outcome outcome = GetParam().check(input.bytes);
        EXPECT_EQ(outcome.fault, "");
        EXPECT_EQ(outcome.accepted, input.MustBeAccepted());
    }
}

INSTANTIATE_TEST_SUITE_P(Each, KeptInputs, testing::ValuesIn(Readers), [](const auto& reader) {
    std::string name = reader.param.folder;
    // GoogleTest allows only letters, digits and underscores in these names, so "save-file"
    // becomes "savefile".
    std::erase(name, '-');
    return name;
});

struct StoredFiles : testing::Test {
    AppPhone phone;

    GameDataManager& Manager() { return phone.Service<GameDataManager>(); }
    bool Exists(const char* name) const { return !Files::Read(phone.DataFolder() / name).missing; }
};

TEST_F(StoredFiles, ThatCannotBeReadAreTreatedAsAbsentAndDeleted)
{
    for (const Input& input : InputsOf("save-file")) {
        SCOPED_TRACE(input.name);
        // The file is swapped while the app is not running, so that the restart is what reads it.
        phone.Quit();
        Files::Replace(phone.DataFolder() / "savegame.xml", input.bytes);
        phone.Restart();
        // An accepted record must differ from a default GameData, so a seed that holds only
        // default values would fail here.
        EXPECT_EQ(Manager().Data() == GameData(), !input.MustBeAccepted());
        EXPECT_TRUE(Exists("savegame.xml")) << "a fresh record is saved in place of a broken one";
    }
    for (const Input& input : InputsOf("queue-file")) {
        SCOPED_TRACE(input.name);
        Files::Replace(phone.DataFolder() / "savebatches.sav", input.bytes);
        const auto posts = LoadQueueFile(Manager());
        // Even a refused queue must load, as an empty one. An accepted input therefore needs at
        // least one post.
        ASSERT_TRUE(posts);
        EXPECT_EQ(posts->empty(), !input.MustBeAccepted());
        EXPECT_EQ(Exists("savebatches.sav"), input.MustBeAccepted());
    }
}

/// Every reply comes with status 200, 400 and 500, and must end the request each time. What it makes of the
/// reply is checked for 200: with 400 and 500 a reply that names no error counts as an answer too.
struct ServerReplies : AccountFixture {
    const std::vector<Input> replies = InputsOf("server-reply");

    // Injects one answer at a time and clears it before the next. The answers with 400 and 500
    // come after the one that is checked, so the next reply starts from whatever they left behind;
    // a request must itself reset or record the state that its expectation compares.
    template <class Request>
    void AnswerEach(const char* path, Request request, const std::function<void(const Input&)>& expect)
    {
        for (const Input& reply : replies)
            for (const int status : {200, 400, 500}) {
                SCOPED_TRACE(fmt::format("{} {}", reply.name, status));
                server.Inject(path, Fault::Answer(status, reply.bytes));
                Finish(request());
                server.ClearFaults();
                if (status == 200)
                    expect(reply);
            }
    }
};

TEST_F(ServerReplies, EndTheAccountRequestsAndOnlyAnObjectCanSucceed)
{
    ASSERT_FALSE(replies.empty());
    const auto signIn = [&] {
        // Without this, a sign-in from an earlier reply would still count as logged in for the
        // next one.
        account.clearUserInfo();
        return account.authenticate(false, ada.email, ada.password, "");
    };
    AnswerEach("/user/login", signIn, [&](const Input& reply) {
        EXPECT_FALSE(account.isLoggingIn());
        EXPECT_EQ(account.isLoggedIn(), reply.name == "accepted-sign-in");
    });
    AnswerEach(
        "/graphql", [&] { return account.getUserGraphQL(); },
        [&](const Input& reply) {
            EXPECT_EQ(account.ErrorString.empty(), reply.name == "accepted-user-query");
        });
    SignIn();
    AnswerEach(
        "/zelmos", [&] { return account.getMyZelmos(false); },
        [&](const Input& reply) {
            EXPECT_EQ(account.MyZelmos.size(), reply.name == "accepted-talents" ? 2U : 0U);
        });
    // A reference, so it follows the running count while fetchedBefore keeps the value from just
    // before the request. If the count goes from 3 to 4, the difference of 1 equals true, as only
    // accepted-sign-in may give.
    const int& fetched = Count(UserAuthenticator::OnGetUser);
    int fetchedBefore = 0;
    const auto getUser = [&] {
        fetchedBefore = fetched;
        return account.getUser();
    };
    AnswerEach("/users/", getUser, [&](const Input& reply) {
        EXPECT_FALSE(account.isBusy());
        EXPECT_EQ(fetched - fetchedBefore, reply.name == "accepted-sign-in");
    });
}

TEST_F(ServerReplies, EndTheSessionCreationAndOnlyAnIdOpensASession)
{
    auto& logger = phone.Service<Logger>();
    ASSERT_FALSE(replies.empty());
    for (const Input& reply : replies) {
        SCOPED_TRACE(reply.name);
        // Kept only to compare addresses: a reply without a usable id must leave the same session
        // active.
        const LoggerSession* before = logger.ActiveSession();
        // Only a guest's session is asked for under the device; the posts of an open session are not.
        server.Inject("/devices/", Fault::Answer(200, reply.bytes));
        logger.NewSession();
        ASSERT_TRUE(phone.Until([&] { return !logger.isCreatingSession(); }, 30s));
        EXPECT_EQ(logger.ActiveSession() != before, reply.name == "accepted-session");
    }
}

} // namespace
} // namespace zelmo::fuzz
