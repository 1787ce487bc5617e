/*
 * Checks a batch of game messages and splits it into numbered records. CheckedMessages parses the
 * list, checks each message for its keys, number, session and catalogue entry, and then compares
 * the metadata with values worked out from the messages. The first mismatch throws a Refusal, so a
 * caller gets all messages of a batch or none.
 */
#include "localserver/BatchCheck.h"

#include "localserver/Call.h"
#include "messagecatalogue/MessageCheck.h"

#include <fmt/format.h>

namespace zelmo::localserver {
namespace {

constexpr std::size_t LargestBatch = 100;
constexpr const char* BadRange = "INVALID_MESSAGES_RANGE";

Json MessageList(const StoredBatch& batch)
{
    // With exceptions turned off, broken JSON parses to a discarded value, which is no object and
    // so is refused below. A missing "messages" becomes null through the index operator and fails
    // the array test.
    Json body = Json::parse(batch.text, nullptr, false);
    if (!body.is_object() || !body["messages"].is_array())
        throw Malformed("the batch is not a JSON object with a list of messages");

    Json messages = std::move(body["messages"]);
    // Both ends of the range count: numbers 5 to 7 need three messages, as 3 - 1 == 7 - 5.
    if (messages.empty() || messages.size() > LargestBatch || batch.lastNumber < batch.firstNumber ||
        std::ssize(messages) - 1 != batch.lastNumber - batch.firstNumber)
        throw Malformed(fmt::format("{} messages do not fit the range", messages.size()), BadRange);
    return messages;
}

void CheckMessage(const Json& message, std::int64_t number, const std::string& sessionId)
{
    // This must come first, because indexing a const Json needs a key that exists. A message that
    // is not an object fails here too, since contains is false for it.
    for (const char* key :
         {"eventType", "game", "source", "version", "systemTime", "attempts", "messageNum"}) {
        if (!message.contains(key))
            throw Malformed(fmt::format("message {} has no {}", number, key));
    }
    if (message["messageNum"] != number)
        throw Malformed(fmt::format("message {} carries another number", number), BadRange);
    if (TextMember(message, "sessionHash") != sessionId)
        throw Malformed(fmt::format("message {} belongs to another session", number));

    const catalogue::MessageCheck check = catalogue::CheckMessage(message);
    if (!check.fault.empty())
        throw Malformed(
            fmt::format("message {} ({}) {}", number, message.at("eventType").dump(), check.fault));
}

/// The part of the metadata that follows from the range and the level ends.
Json ExpectedMetaData(const StoredBatch& batch, const Json& messages)
{
    bool ended = false;
    bool won = false;
    for (const Json& message : messages) {
        if (message["eventType"] != "LevelEvent_LevelEnd")
            continue;
        const std::string outcome = message.value("levelOutcome", "");
        ended = true;
        // The last success or failure decides, and other outcomes leave the result alone: success
        // then failure gives 0, failure then success gives 1, and success then anything else stays
        // 1.
        won = outcome == "success" || (won && outcome != "failure");
    }
    return {{"start-message-num", batch.firstNumber},
            {"end-message-num", batch.lastNumber},
            {"has-level-end-message", ended ? 1 : 0},
            {"level-won", won ? 1 : 0}};
}

void CheckMetaData(const StoredBatch& batch, const Json& messages)
{
    const Json metaData = Json::parse(batch.metaData, nullptr, false);
    // These four need only be present; their values are not compared. Metadata that is not valid
    // JSON also ends here, as it contains no key.
    for (const char* key : {"levelID", "level-instanceID", "start-gameplay-time", "end-gameplay-time"}) {
        if (!metaData.contains(key))
            throw Malformed(fmt::format("meta-data has no {}", key));
    }

    const Json expected = ExpectedMetaData(batch, messages);
    // The flags are the numbers 0 and 1, so a JSON true does not match.
    for (const auto& [key, value] : expected.items()) {
        if (!metaData.contains(key) || metaData[key] != value)
            throw Malformed(fmt::format("{} in meta-data is not {}", key, value.dump()), BadRange);
    }
}

} // namespace

std::vector<StoredMessage> CheckedMessages(const StoredBatch& batch)
{
    const Json messages = MessageList(batch);
    std::vector<StoredMessage> checked;
    for (const Json& message : messages) {
        // The number follows from how many messages have passed: with firstNumber 5, the third
        // gets 5 + 2 = 7.
        const std::int64_t number = batch.firstNumber + std::ssize(checked);
        CheckMessage(message, number, batch.sessionId);
        checked.push_back({number, TextMember(message, "eventType"), message.dump()});
    }
    // This runs after the loop because ExpectedMetaData indexes eventType, which CheckMessage has
    // by then shown to be present.
    CheckMetaData(batch, messages);
    return checked;
}

} // namespace zelmo::localserver
