/*
 * Checks and sums up what the local server has recorded, one session at a time.
 */
#include "support/app/ServerRecord.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

namespace zelmo {

void ExpectNumberedWithoutGaps(const localserver::LocalServer& server)
{
    // A session not met before starts at 0. After a batch numbered 0 to 4, the next one of that
    // session must start at 5.
    std::map<std::string, std::int64_t> nextNumber;
    for (const auto& batch : server.Batches()) {
        EXPECT_EQ(batch.firstNumber, nextNumber[batch.sessionId]) << "in the session " << batch.sessionId;
        // Counts on from the batch that came, not the one expected, so one gap is reported once.
        nextNumber[batch.sessionId] = batch.lastNumber + 1;
    }
}

std::vector<std::pair<std::string, int>> LevelEndsBySession(const localserver::LocalServer& server)
{
    const auto isEnd = [](const nlohmann::json& message) {
        return message["eventType"] == "LevelEvent_LevelEnd" || message["eventType"] == "LevelEvent_End";
    };
    std::vector<std::pair<std::string, int>> levelEnds;
    for (const auto& session : server.Sessions())
        levelEnds.emplace_back(session.gameName,
                               std::ranges::count_if(server.MessagesOfSession(session.id), isEnd));
    return levelEnds;
}

} // namespace zelmo
