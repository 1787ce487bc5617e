#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Keyring.h"
#include "engine/scene/Random.h"
#include "server/UserAuthenticator.h"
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
    server.Inject(BatchPath, Fault::Answer(503), 3);
    CloseBatchOf(1);
    CloseBatchOf(1);
    phone.Run(1.9s);
    EXPECT_THAT(Posts(), ElementsAre("0/to/0 503"));
    phone.Run(4s);
    EXPECT_TRUE(TheLogger().SendingData());
    phone.Run(60s);
    EXPECT_THAT(Posts(), ElementsAre("0/to/0 503", "0/to/0 503"));
    EXPECT_EQ(TheLogger().FailedBatchCount(), 1);

    server.ForgetRequests();
    phone.Messages();
    EXPECT_THAT(Posts(), ElementsAre("0/to/0 503", "0/to/0 201", "1/to/1 201"));
    EXPECT_THAT(QueueFile(), Not(HasSubstr("<PostMessage>")));
}

TEST_F(Uploads, APostWhoseReplyWasLostIsDeliveredByTheConflict)
{
    ASSERT_TRUE(OpenSession());
    server.Inject(BatchPath, Fault::DropAfter());
    QueueMessages(3);

    EXPECT_EQ(phone.Messages().size(), 3U);
    EXPECT_THAT(Posts(), ElementsAre("0/to/2 0", "0/to/2 409"));
}

TEST_F(Uploads, ARefusedSessionIsKeptButHoldsUpOnlyItsOwnPosts)
{
    ASSERT_TRUE(OpenSession());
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
    EXPECT_THAT(Posts(), ElementsAre("5/to/5 201", "0/to/0 201", "1/to/1 201"));
}

TEST_F(Uploads, TheOpenBatchAndTheShutdownSurviveAQuitAheadOfNewerPosts)
{
    ASSERT_TRUE(OpenSession());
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
    std::filesystem::create_directory(QueuePath());
    Restart();
    ASSERT_TRUE(OpenSession());
    server.GoOffline();
    CloseBatchOf(2);
    std::filesystem::remove(QueuePath());
    Files::Replace(QueuePath(), stored);
    CloseBatchOf(1);
    EXPECT_EQ(ParseQueueFile(QueueFile())->posts.size(), 3U);
}

TEST_F(Uploads, APostGoesWithItsOwnAccountsTokenWhoeverIsSignedIn)
{
    phone.SignIn(server.CreateUser("ada@example.test"));
    const std::string token = phone.Service<UserAuthenticator>().JwtToken;
    ASSERT_TRUE(OpenSession());
    SignOut();
    phone.SignIn(server.CreateUser("bo@example.test"));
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
    UploadTokens::Set(ada.id, "expired");
    ASSERT_TRUE(OpenSession());
    CloseBatchOf(1);
    phone.Run(1s);

    EXPECT_THAT(Posts(), ElementsAre("0/to/0 201"));
}

TEST_F(Uploads, WhatASceneSaysAsTheQuitDestroysItStillArrives)
{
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
        const LoggerSession& session = *TheLogger().ActiveSession();
        queued[session.SessionHash] = session.MessageCount() + 2; // from 0, and the shutdown
        Restart();
    }
    ExpectNowhere(token);
    server.ClearFaults();

    EXPECT_GT(phone.Messages().size(), 4000U);
    std::map<std::string, std::size_t> arrived;
    for (const auto& batch : server.Batches()) {
        EXPECT_EQ(batch.firstNumber, arrived[batch.sessionId]) << "out of order";
        arrived[batch.sessionId] = batch.lastNumber + 1;
    }
    EXPECT_EQ(arrived, queued);
}

} // namespace
} // namespace zelmo
