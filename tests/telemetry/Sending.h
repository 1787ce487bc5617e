#pragma once

#include "support/app/AppPhone.h"
#include "telemetry/Logger.h"
#include "telemetry/messages/DefenceEvents.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zelmo {

/// The app with no game session yet. Its game is Tepanyo, whose sessions begin with no message of their own.
struct Sending : testing::Test {
    static constexpr const char* BatchPath = "/messages/from/";

    AppPhone phone;
    localserver::LocalServer& server = phone.server;

    Logger& TheLogger() { return phone.Service<Logger>(); }

    /// Says whether the server created one.
    bool OpenSession(int game = GameInfo::GAME_TY)
    {
        const LoggerSession* before = TheLogger().ActiveSession();
        phone.Service<GameInfo>().switchGame(game);
        TheLogger().NewSession();
        return phone.Until([&] { return !TheLogger().isCreatingSession(); }) &&
               TheLogger().ActiveSession() != before;
    }

    void Restart()
    {
        phone.Restart();
        ASSERT_TRUE(phone.UntilScene("Test"));
    }

    void QueueMessages(int count)
    {
        for (int message = 0; message < count; ++message)
            TheLogger().QueueMessage(LevelEvent_Open({}));
    }

    void CloseBatchOf(int count)
    {
        QueueMessages(count);
        TheLogger().forceBatch();
    }

    /// The ranges posted so far, each with the status that it got: "0/to/99 201".
    std::vector<std::string> Posts()
    {
        std::vector<std::string> posts;
        for (const auto& request : server.Requests(BatchPath))
            posts.push_back(
                fmt::format("{} {}", request.path.substr(request.path.find("from/") + 5), request.status));
        return posts;
    }
};

} // namespace zelmo
