/*
 * Checks that closed batches reach the server in order through server errors, lost replies,
 * restarts, damaged queue files, a full disk and changes of account. Batches wait as posts in a
 * file in the data folder that is written in the background, so a test drains the writer or quits
 * the app before it reads the file. Tokens are kept apart from the posts, in the keyring or in
 * memory. Posts() shows the tries in order with their status, and phone.Messages() gets what still
 * waits sent and returns what arrived.
 */
#include "engine/platform/Alert.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Keyring.h"
#include "engine/scene/Random.h"
#include "server/UserAuthenticator.h"
#include "support/FileSizeLimit.h"
#include "telemetry/Sending.h"
#include "telemetry/upload/QueueFile.h"
#include "telemetry/upload/UploadTokens.h"

namespace zelmo {
namespace {

using localserver::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Uploads : Sending {
    std::filesystem::path QueuePath() const { return phone.DataFolder() / "savebatches.sav"; }

    std::string QueueFile()
    {
        BackgroundWriter::Drain();
        return Files::Read(QueuePath()).bytes;
    }

    void SignOut()
    {
        auto& account = phone.Service<UserAuthenticator>();
        account.Start(account.logout());
        phone.Step(5);
    }

    // Fails if the token is in a file under the data folder or in the log. Pending saves are
    // awaited first, so a token on its way to the disk is found too.
    void ExpectNowhere(const std::string& token)
    {
        BackgroundWriter::Drain();
        for (const auto& file : std::filesystem::recursive_directory_iterator(phone.DataFolder()))
            EXPECT_THAT(Files::Read(file.path()).bytes, Not(HasSubstr(token))) << file.path();
        EXPECT_EQ(phone.log.Count(token), 0);
    }
};

TEST_F(Uploads, APostIsTriedTwiceAndThenStaysAtTheHead)
{
    ASSERT_TRUE(OpenSession());
    // A round of sending tries a post twice, so two of the three failures fall in the first round.
    // The third meets the first try of the next round, and the try after it gets 201.
    server.Inject(BatchPath, Fault::Answer(503), 3);
    CloseBatchOf(1);
    CloseBatchOf(1);
    phone.Run(1.9s);
    EXPECT_THAT(Posts(), ElementsAre("0/to/0 503"));
    phone.Run(4s);
    EXPECT_TRUE(TheLogger().SendingData());
    phone.Run(60s);
    EXPECT_THAT(Posts(), ElementsAre("0/to/0 503", "0/to/0 503"));
    // The second batch was not tried, since it must not overtake the first; only the head counts
    // as failed.
    EXPECT_EQ(TheLogger().FailedBatchCount(), 1);

    server.ForgetRequests();
    phone.Messages();
    EXPECT_THAT(Posts(), ElementsAre("0/to/0 503", "0/to/0 201", "1/to/1 201"));
    EXPECT_THAT(QueueFile(), Not(HasSubstr("<PostMessage>")));
}

TEST_F(Uploads, AnAnswerThatWillStaySoEndsThePostButAServerErrorIsTriedUntilDelivered)
{
    struct Case {
        int status;
        int times;
        std::vector<std::string> posts;
    };
    // The first three answers end a post at once, and the next batch goes out. The 503 outlasts
    // one round of two tries, so the post needs a later round for its third and fourth, and it
    // still arrives ahead of 1/to/1.
    const Case cases[] = {
        {403, 1, {"0/to/0 403", "1/to/1 201"}},
        {404, 1, {"0/to/0 404", "1/to/1 201"}},
        {409, 1, {"0/to/0 409", "1/to/1 201"}},
        {503, 3, {"0/to/0 503", "0/to/0 503", "0/to/0 503", "0/to/0 201", "1/to/1 201"}},
    };
    for (const Case& answer : cases) {
        SCOPED_TRACE(answer.status);
        server.ForgetRequests();
        ASSERT_TRUE(OpenSession());
        server.Inject(BatchPath, Fault::Answer(answer.status), answer.times);
        CloseBatchOf(1);
        phone.Run(10s);
        CloseBatchOf(1);
        phone.Messages();

        EXPECT_EQ(Posts(), answer.posts);
        EXPECT_THAT(QueueFile(), Not(HasSubstr("<PostMessage>")));
        server.ClearFaults();
    }
}

TEST_F(Uploads, ADamagedFileLosesOnlyTheRecordsThatCannotBeRead)
{
    struct Case {
        const char* damage;
        std::string from;
        std::string to;
    };
    const Case cases[] = {
        {"a payload that is not base64", "<postPayload>H4sI", "<postPayload>*H4sI"},
        {"a record that is cut off", "</postHeaders>\n  </PostMessage>", "</postHeaders>\n"},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        ASSERT_TRUE(OpenSession());
        server.GoOffline();
        for (int batch = 0; batch < 3; ++batch)
            CloseBatchOf(1);
        phone.Quit();
        std::string file = Files::Read(QueuePath()).bytes;
        // Starting one past the first match finds the second of four records, 1/to/1; the fourth
        // is the shutdown that Quit added. Even when the second has lost its end tag, the reader
        // must find where the third begins.
        const std::size_t second = file.find(damaged.from, file.find(damaged.from) + 1);
        Files::Replace(QueuePath(), file.replace(second, damaged.from.size(), damaged.to));
        server.GoOnline();
        server.ForgetRequests();
        const int namedBefore = phone.log.Count("record 2, ");
        Restart();
        phone.Messages();

        EXPECT_THAT(Posts(), ElementsAre("0/to/0 201", "2/to/2 201", "3/to/3 201"));
        EXPECT_EQ(phone.log.Count("record 2, ") - namedBefore, 1) << "the dropped record is named in the log";
        phone.Quit();
        Files::Remove(QueuePath());
        Restart();
    }
}

TEST_F(Uploads, APostThatAFullDiskKeptInMemoryIsSavedOnceThereIsRoomAndThePlayerIsTold)
{
    ASSERT_TRUE(OpenSession());
    server.GoOffline();
    CloseBatchOf(5);
    const std::string before = QueueFile();
    const std::size_t alertsBefore = ShownAlerts().size();
    {
        // Leaves 100 bytes, less than another record takes, so the saves in this block fail. The
        // limit ends with the block, which makes room again.
        const FileSizeLimit full(before.size() + 100);
        phone.log.ExpectError("File too large");
        for (int batch = 0; batch < 4; ++batch)
            CloseBatchOf(5);
        BackgroundWriter::Drain();
        phone.Run(30s);
        EXPECT_EQ(QueueFile(), before) << "what is on the disk is not harmed";
        EXPECT_EQ(ShownAlerts().size(), alertsBefore);
        phone.Run(40s);
        ASSERT_EQ(ShownAlerts().size(), alertsBefore + 1) << "a minute of failed saves";
        EXPECT_THAT(ShownAlerts().back(), HasSubstr("Free up some space"));
    }
    phone.Run(6s);
    // The post from before and the four kept in memory; at five messages each they make the 25
    // below.
    EXPECT_EQ(ParseQueueFile(QueueFile())->posts.size(), 5U);

    server.GoOnline();
    EXPECT_EQ(phone.Messages().size(), 25U);
    EXPECT_EQ(ShownAlerts().size(), alertsBefore + 1) << "only once";
}

TEST_F(Uploads, APlayerWhoQuitsWhileTheDiskIsFullIsTold)
{
    ASSERT_TRUE(OpenSession());
    server.GoOffline();
    CloseBatchOf(5);
    const std::size_t alertsBefore = ShownAlerts().size();
    // Lives to the end of the test, so the last save at Quit fails too. The quit itself brings the
    // alert, without the minute of failed saves.
    const FileSizeLimit full(QueueFile().size() + 100);
    phone.log.ExpectError("File too large");
    CloseBatchOf(5);
    phone.Quit();

    ASSERT_EQ(ShownAlerts().size(), alertsBefore + 1);
    EXPECT_THAT(ShownAlerts().back(), HasSubstr("could not be saved on this device"));
}

TEST_F(Uploads, APostWhoseReplyWasLostIsDeliveredByTheConflict)
{
    ASSERT_TRUE(OpenSession());
    // The server stores the batch but its reply is lost, which shows as status 0. The second try
    // gets 409 because the range is already there, and that counts as delivered: three messages
    // arrive, not six.
    server.Inject(BatchPath, Fault::DropAfter());
    QueueMessages(3);

    EXPECT_EQ(phone.Messages().size(), 3U);
    EXPECT_THAT(Posts(), ElementsAre("0/to/2 0", "0/to/2 409"));
}

TEST_F(Uploads, ARefusedSessionIsKeptButHoldsUpOnlyItsOwnPosts)
{
    ASSERT_TRUE(OpenSession());
    // Matches the session's id in the path, so the session opened next is not refused.
    server.Inject(TheLogger().ActiveSession()->SessionHash, Fault::Answer(401), server.Always);
    CloseBatchOf(1);
    CloseBatchOf(1);
    ASSERT_TRUE(OpenSession());
    CloseBatchOf(5);
    phone.Run(10s);
    EXPECT_THAT(Posts(), ElementsAre("0/to/0 401", "0/to/0 401", "0/to/4 201"));

    server.ForgetRequests();
    server.ClearFaults();
    CloseBatchOf(1);
    phone.Run(1s);
    // The refused posts were kept. The active session's new batch goes ahead of them, but they
    // keep their own order.
    EXPECT_THAT(Posts(), ElementsAre("5/to/5 201", "0/to/0 201", "1/to/1 201"));
}

TEST_F(Uploads, TheOpenBatchAndTheShutdownSurviveAQuitAheadOfNewerPosts)
{
    ASSERT_TRUE(OpenSession());
    // The batch is left open: quitting puts these two and the shutdown into one post, 0/to/2.
    QueueMessages(2);
    Restart();
    EXPECT_THAT(QueueFile(),
                testing::ContainsRegex("<ArrayOfPostMessage xmlns:xsi=[^>]*>\n"
                                       "  <PostMessage>\n"
                                       "    <postGameName>TepanyoMobile</postGameName>\n"
                                       "    <postCreationTime>[01][0-9]:..:00 01/1./2026</postCreationTime>\n"
                                       "    <postUrl>http.*/messages/from/0/to/2</postUrl>\n"
                                       "    <postPayload>H4sI[^<]*</postPayload>\n"
                                       "    <postHeaders>\n"
                                       "      <DataItem>\n"
                                       "        <Key>Content-Type</Key>\n"
                                       "        <Value>application/x-gzip</Value>\n"));
    ASSERT_TRUE(OpenSession());
    CloseBatchOf(1);

    EXPECT_EQ(phone.Messages().at(2)["eventType"], "GameEvent_Shutdown");
    EXPECT_THAT(Posts(), ElementsAre("0/to/2 201", "0/to/0 201"));
}

TEST_F(Uploads, ABrokenFileIsDeletedButAnUnreadableOneIsLeftAlone)
{
    ASSERT_TRUE(OpenSession());
    phone.Quit();
    const std::string stored = Files::Read(QueuePath()).bytes;
    Files::Replace(QueuePath(), stored.substr(0, stored.size() / 2));
    Restart();
    EXPECT_FALSE(Files::Exists(QueuePath()));

    phone.log.ExpectError("The saved batches were not loaded");
    // A directory in place of the file makes the read fail without telling what is stored, so the
    // app must not treat the queue as empty.
    std::filesystem::create_directory(QueuePath());
    Restart();
    ASSERT_TRUE(OpenSession());
    server.GoOffline();
    CloseBatchOf(2);
    std::filesystem::remove(QueuePath());
    Files::Replace(QueuePath(), stored);
    CloseBatchOf(1);
    // The stored shutdown and the two batches closed since: the file that came back is merged into
    // the save, not overwritten.
    EXPECT_EQ(ParseQueueFile(QueueFile())->posts.size(), 3U);
}

TEST_F(Uploads, APostGoesWithItsOwnAccountsTokenWhoeverIsSignedIn)
{
    phone.SignIn(server.CreateUser("ada@example.test"));
    const std::string token = phone.Service<UserAuthenticator>().JwtToken;
    ASSERT_TRUE(OpenSession());
    SignOut();
    phone.SignIn(server.CreateUser("bo@example.test"));
    // The first account's session is still active although the second is signed in, so these
    // messages and the shutdown go with the first one's token.
    QueueMessages(2);
    Restart();
    ExpectNowhere(token);

    EXPECT_EQ(phone.Messages().size(), 3U);
    EXPECT_EQ(server.Requests(BatchPath).at(0).Header("Authorization"), "Bearer " + token);
    EXPECT_THAT(Keyring::Names(), IsEmpty());
}

TEST_F(Uploads, TheTokenThatOpenedASessionReplacesAnExpiredOne)
{
    const auto ada = server.CreateUser();
    phone.SignIn(ada);
    // Overwrites the valid token, so the post would be refused unless opening the session stores a
    // good one again.
    UploadTokens::Set(ada.id, "expired");
    ASSERT_TRUE(OpenSession());
    CloseBatchOf(1);
    phone.Run(1s);

    EXPECT_THAT(Posts(), ElementsAre("0/to/0 201"));
}

TEST_F(Uploads, WhatASceneSaysAsTheQuitDestroysItStillArrives)
{
    // Queues a message while the quit destroys the scene. It arrives only if the logger's last
    // save comes after that.
    struct LastWord final : Component {
        void OnDestroy() override { Logger::QuickQueueMessage(LevelEvent_Close({})); }
    };
    ASSERT_TRUE(OpenSession());
    Scene::Current().Add("Level").Add<LastWord>();
    Restart();

    EXPECT_EQ(phone.Messages("LevelEvent_Close").size(), 1U);
}

TEST_F(Uploads, WithoutAKeyringAPostWaitsForItsAccountAndHoldsUpNobody)
{
    // Without a keyring a token does not outlive the process, so after the next restart the stored
    // shutdown has none to go with.
    phone.secretStore = nullptr;
    Restart();
    const auto ada = server.CreateUser("ada@example.test");
    phone.SignIn(ada);
    ASSERT_TRUE(OpenSession());
    Restart();

    int responses = 0;
    Logger::OnSendDataResponse.Add(phone, [&] { ++responses; });
    TheLogger().RetryFailedBatches();
    phone.Step(2);
    EXPECT_EQ(responses, 1) << "a screen that waits for the upload hears of its end";

    phone.SignIn(server.CreateUser("bo@example.test"));
    ASSERT_TRUE(OpenSession());
    CloseBatchOf(2);
    phone.Run(10s);
    // The second account's batch passes the waiting post, which goes out only when its own account
    // signs in again.
    EXPECT_THAT(Posts(), ElementsAre("0/to/1 201"));

    SignOut();
    phone.SignIn(ada);
    phone.Run(1s);
    EXPECT_THAT(Posts(), ElementsAre("0/to/1 201", "0/to/0 201"));
}

TEST_F(Uploads, AnOlderFileWithALiteralTokenLoadsAndLosesIt)
{
    phone.secretStore = nullptr;
    Restart();
    const auto ada = server.CreateUser();
    phone.SignIn(ada);
    ASSERT_TRUE(OpenSession());
    phone.Quit();
    std::string older = Files::Read(QueuePath()).bytes;
    const std::string named = "Account " + ada.id;
    Files::Replace(QueuePath(), older.replace(older.find(named), named.size(), "Bearer " + ada.token));

    Restart();
    // Checked before the post goes out, so loading alone must have taken the token out of the
    // file. It is then held in memory, and still delivers the post.
    ExpectNowhere(ada.token);
    phone.Run(2s);
    EXPECT_THAT(Posts(), ElementsAre("0/to/0 201"));
}

TEST_F(Uploads, NothingIsLostThroughFaultsAndRestarts)
{
    const auto ada = server.CreateUser();
    RandomStream chance(2026);
    std::map<std::string, std::size_t> queued;
    std::string token;
    for (int run = 0; run < 12; ++run) {
        server.ClearFaults();
        if (run % 3 > 0) {
            phone.SignIn(ada);
            token = phone.Service<UserAuthenticator>().JwtToken;
        }
        ASSERT_TRUE(OpenSession());
        // About half of the posts fail, in an order fixed by the seed. Answers such as 403 and 404
        // are left out, because they would end a post and lose its messages.
        server.InjectRandomly(BatchPath,
                              {Fault::Answer(500), Fault::Answer(502, "<html>"), Fault::Answer(401, "x"),
                               Fault::DropBefore(), Fault::DropAfter()},
                              0.5, run + 1);
        for (int burst = 0; burst < 8; ++burst) {
            const bool offline = chance.Value() < 0.2F;
            if (offline)
                server.GoOffline();
            QueueMessages(chance.Integer(1, 120));
            phone.Run(Phone::Duration(chance.Range(0, 7)));
            if (offline)
                server.GoOnline();
        }
        // Read before the restart, which ends this session. With a last number of 9, ten messages
        // were queued and the shutdown makes eleven.
        const LoggerSession& session = *TheLogger().ActiveSession();
        queued[session.SessionHash] = session.MessageCount() + 2; // from 0, and the shutdown
        Restart();
    }
    ExpectNowhere(token);
    server.ClearFaults();

    // Guards against a pass with little traffic: 12 runs of 8 bursts of about 60 messages give
    // some 5800.
    EXPECT_GT(phone.Messages().size(), 4000U);
    std::map<std::string, std::size_t> arrived;
    for (const auto& batch : server.Batches()) {
        // The expected number starts at 0 for a new session, and after a batch of 0 to 99 it is
        // 100. A gap, a repeat or a swap fails here.
        EXPECT_EQ(batch.firstNumber, arrived[batch.sessionId]) << "out of order";
        arrived[batch.sessionId] = batch.lastNumber + 1;
    }
    EXPECT_EQ(arrived, queued);
}

} // namespace
} // namespace zelmo
