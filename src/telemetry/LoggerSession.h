#pragma once

#include "core/services/Lookup.h"
#include "telemetry/BatchMetadata.h"

namespace zelmo {

class GameInfo;
class Logger;

/// The app's side of one game session on the server. It numbers the messages from 0 without a gap, and hands
/// them to the logger in compressed batches.
class LoggerSession {
public:
    struct Batch {
        int minMessageNum;
        int maxMessageNum;
        std::string messageData; ///< gzip
        std::string metaDataString;
        const LoggerSession& session;
    };

    static constexpr int maxBatchCount = 100;
    /// A batch's body is the header, the messages with the separator between them, and the footer.
    static constexpr std::string_view batchHeader = "{ \"messages\": [";
    static constexpr std::string_view batchSeparator = ", ";
    static constexpr std::string_view batchFooter = "] }";

    std::string Version;
    bool Connected = false; ///< the server has confirmed it
    std::string UserID;
    std::string Account; ///< whose token its posts are sent with; empty for a guest
    std::string SessionHash;
    std::string DataURL; ///< the address of its posts, up to the first message number
    int MessagePriorityAllowed = 5;

    explicit LoggerSession(std::string version = "0.0.0");

    /// Stamps the session's keys into the message and encodes it at once.
    void QueueMessage(LogMessage& message);
    /// Closes the open batch, unless it is empty.
    void forceBatch();

    /// The number of the last message taken; -1 at first.
    int MessageCount() const { return messageCount; }
    int BatchMessageCount() const { return batchMessageCount; }
    bool EmptySession() const { return batchMessageCount == 0; }

    /// The text of a batch's body; empty when the bytes are not one.
    static std::string decompress(std::string_view bytes);

private:
    void OpenBatch();

    int messageCount = -1;
    int batchMessageCount = 0;
    std::string batchText;
    BatchMetadata headerData;
    Lookup<Logger> logger;
    Lookup<GameInfo> gameInfo;
};

} // namespace zelmo
