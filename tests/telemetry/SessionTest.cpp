/*
 * Opens game sessions against a local server and checks how a session is created, what its reply
 * changes, and which batches and backup copies its messages end up in. A test opens a session
 * through the fixture, queues messages, lets the phone's time run and compares what the server
 * recorded. Replies and failures that a test needs are injected by path before the request is
 * made. Message numbers start at 0 in a new session, so a range such as 1/to/2 helps to tell which
 * session a post belongs to.
 */
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "telemetry/Sending.h"

namespace zelmo {
namespace {

using localserver::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
using Sessions = Sending;

TEST_F(Sessions, AGuestsIsCreatedUnderTheDeviceAndAUsersWithTheToken)
{
    ASSERT_TRUE(OpenSession());
    const auto user = server.CreateUser();
    phone.SignIn(user);
    phone.Step(5);
    // Drops the guest's requests, so that front() below is the signed-in creation. The list of
    // sessions is kept, so the guest's is still at index 0.
    server.ForgetRequests();
    ASSERT_TRUE(OpenSession(GameInfo::GAME_DF));

    const auto request = server.Requests("/gamesessions").front();
    const std::string& version = phone.Service<GameInfo>().Version;
    EXPECT_EQ(request.path, "/gamesessions");
    EXPECT_EQ(request.body, R"({"gameName":"Drenchford4Business","gameVersionName":")" + version + "\"}");
    EXPECT_THAT(request.Header("Authorization"), testing::StartsWith("Bearer "));
    const auto sessions = server.Sessions();
    EXPECT_TRUE(sessions.at(0).openedAsGuest);
    EXPECT_EQ(sessions.at(0).deviceId, Device::Id());
    EXPECT_EQ(std::to_string(sessions.at(1).accountId), user.id);

    const auto messages = phone.Messages();
    ASSERT_EQ(messages.size(), 1U) << "only the defence game's session begins with a start-up message";
    EXPECT_EQ(messages[0]["eventType"], "GameEvent_Startup");
    EXPECT_EQ(messages[0]["game"], "Drenchford4Business");
}

TEST_F(Sessions, EachReplyReplacesTheLevelLists)
{
    const auto& info = phone.Service<GameInfo>();
    // Four replies follow but the event is expected twice, so a reply alone does not raise it.
    int rebuilds = 0;
    Logger::OnLevelList.Add(phone, [&] { ++rebuilds; });
    // The session ids below are invented by the test, so whatever is sent for them is answered
    // here.
    server.Inject("/inputs/", Fault::Answer(200), server.Always);
    server.Inject(BatchPath, Fault::Answer(200), server.Always);
    const auto open = [&](int game, const char* reply) {
        server.Inject("/devices/", Fault::Answer(200, reply));
        return OpenSession(game);
    };

    ASSERT_TRUE(
        open(GameInfo::GAME_PX, R"({"gameSessionId": 17, "completedLevels": [9], "levelList": [1, 2]})"));
    // Numbers in strings are accepted, so "3" and 4 give 3 and 4, while "x", 1.5 and null are
    // dropped. The 9 from the first reply must be gone. The slash in the id has to be escaped, or
    // it would split the URL's path.
    ASSERT_TRUE(open(GameInfo::GAME_PX, R"({"gameSessionId": "a/b", "completedLevels": ["3", 4, "x", 1.5],
                                           "levelList": [5, "12", null]})"));
    EXPECT_THAT(info.CompletedLevels, ElementsAre(3, 4));
    EXPECT_THAT(TheLogger().ActiveSession()->DataURL,
                testing::EndsWith("/gamesessions/a%2Fb/messages/from/"));

    ASSERT_TRUE(
        open(GameInfo::GAME_TY, R"({"gameSessionId": "c", "completedLevels": null, "levelList": [7]})"));
    // A null list empties the completed levels. The 7 is not taken over: for this game the level
    // list stays at the 5 and 12 of the reply before.
    EXPECT_THAT(info.CompletedLevels, IsEmpty());
    EXPECT_THAT(info.LevelList, ElementsAre(5, 12));

    ASSERT_TRUE(open(GameInfo::GAME_PX, R"({"gameSessionId": "d"})"));
    EXPECT_THAT(info.LevelList, IsEmpty());
    EXPECT_EQ(rebuilds, 2);
}

TEST_F(Sessions, AFailureIsPostedOnceAndLeavesTheOldSessionActive)
{
    struct Row {
        Fault fault;
        // Seconds from the request to the error event.
        float reportedAfter;
    };
    ASSERT_TRUE(OpenSession());
    for (const Row& row :
         {Row{Fault::DropBefore(), 2}, Row{Fault::Answer(400, R"({"defaultUserMessage":"No"})"), 2},
          Row{Fault::Answer(200, R"({"gameSessionId":""})"), 0},
          Row{Fault::Answer(503, R"({"gameSessionId":"x"})"), 0}}) {
        Tracked listener;
        // Earlier than any real report, so a listener that is never called fails the check on the
        // time.
        float reportedAt = -1;
        Logger::OnCreateSessionError.Add(listener, [&] { reportedAt = Time::Real(); });
        server.ForgetRequests();
        server.Inject("/devices/", row.fault);
        const float askedAt = Time::Real();

        EXPECT_FALSE(OpenSession());
        EXPECT_NEAR(reportedAt - askedAt, row.reportedAfter, 0.1);
        EXPECT_NE(TheLogger().ErrorString(), "");
        EXPECT_EQ(server.Requests("/devices/").size(), 1U);
    }
}

TEST_F(Sessions, WhatIsQueuedWhileTheNextIsBeingCreatedStillArrives)
{
    // No session exists yet, and these five never arrive: of eight queued messages three are
    // delivered.
    QueueMessages(5);
    ASSERT_TRUE(OpenSession());
    QueueMessages(1);
    TheLogger().NewSession();
    // The old session stays active until the next one is created, so these two continue its
    // numbers as 1 and 2.
    QueueMessages(2);
    phone.Run(1s);

    EXPECT_EQ(phone.Messages().size(), 3U);
    EXPECT_THAT(Posts(), ElementsAre("0/to/0 201", "1/to/2 201"));
}

TEST_F(Sessions, ABatchIsExactToTheByte)
{
    ASSERT_TRUE(OpenSession());
    LevelEvent_Open first({1, 2, "Gates", 3, 4, 12.5});
    LevelEvent_Open unimportant({});
    // Filtered out by its priority before it gets a number: the other three are numbered 0 to 2.
    unimportant.priority = 6;
    LevelEvent_LevelEnd second({1, 2, "Palms", 5, 6, 14}, 100, "success");
    LevelEvent_LevelEnd third({1, 2, "Palms", 7, 8, 13}, 100, "neutral");
    for (LogMessage* message : std::initializer_list<LogMessage*>{&first, &unimportant, &second, &third})
        TheLogger().QueueMessage(*message);
    TheLogger().forceBatch();
    TheLogger().QueueMessage(GameEvent_Startup(1));
    phone.Messages();

    const auto batches = server.Batches();
    ASSERT_EQ(batches.size(), 2U);
    const auto& info = phone.Service<GameInfo>();
    EXPECT_EQ(
        batches[0].text,
        fmt::format(
            R"({{ "messages": [{{"eventType":"LevelEvent_Open", "game":"TepanyoMobile", "source":"{}", )"
            R"("systemTime":{:.7g}, "attempts":1, "gameTime":1, "levelTime":2, "levelID":3, )"
            R"("levelName":"Gates", "levelInstanceID":4, "gameplayTime":12.5, "sessionHash":"{}", )"
            R"("messageNum":0, "version":"{}"}}, {}, {}] }})",
            TheLogger().SourceName(), first.Value<float>("systemTime"), batches[0].sessionId, info.Version,
            second.JSON_Encode(), third.JSON_Encode()));
    // The level comes from the last message (7 and 8), but the end time is the 14 of the second,
    // not the later 13. The win comes from "success" and is not undone by the "neutral" after it.
    EXPECT_EQ(batches[0].metaData,
              R"({"start-message-num":0, "end-message-num":2, "levelID":7, "level-instanceID":8, )"
              R"("start-gameplay-time":12.5, "end-gameplay-time":14, "has-level-end-message":1, )"
              R"("level-won":1})");
    EXPECT_EQ(batches[1].metaData,
              R"({"start-message-num":3, "end-message-num":3, "levelID":0, "level-instanceID":0, )"
              R"("start-gameplay-time":null, "end-gameplay-time":0, "has-level-end-message":0, )"
              R"("level-won":0})");
    EXPECT_EQ(LoggerSession::decompress(server.Requests(BatchPath)[0].body), batches[0].text);
}

TEST_F(Sessions, ABatchClosesAtAHundredAndAfterASceneLoad)
{
    ASSERT_TRUE(OpenSession());
    QueueMessages(250);
    phone.Run(1s);
    // The last fifty messages stay in the open batch, since it is not full.
    EXPECT_THAT(Posts(), ElementsAre("0/to/99 201", "100/to/199 201"));

    SceneLoader::Load("Test");
    phone.Run(1s);
    SceneLoader::Load("Test");
    phone.Run(1s);
    EXPECT_THAT(Posts(), ElementsAre("0/to/99 201", "100/to/199 201", "200/to/249 201"));
}

TEST_F(Sessions, TheFirstTwoEveryThousandthAndTheShutdownAreBackedUp)
{
    ASSERT_TRUE(OpenSession());
    const std::string sessionId = TheLogger().ActiveSession()->SessionHash;
    // These take the numbers 0 to 2001, so the shutdown at Quit is 2002. After 0 and 1, the copies
    // are of 1001 and 2001.
    QueueMessages(2002);
    phone.Messages();
    phone.Quit();

    std::set<int> numbers;
    for (const auto& request : server.Requests("/inputs/")) {
        const auto copy = nlohmann::json::parse(request.body);
        EXPECT_EQ(copy["currentUID"], "null");
        EXPECT_EQ(copy["currentSessionHash"], sessionId);
        // The copy carries the message as a JSON string inside its own JSON, so it is parsed a
        // second time.
        numbers.insert(nlohmann::json::parse(copy["logmessage"].get<std::string>())["messageNum"].get<int>());
    }
    EXPECT_THAT(numbers, ElementsAre(0, 1, 1001, 2001, 2002));
}

} // namespace
} // namespace zelmo
