#include "telemetry/LoggerSession.h"

#include "core/services/GameInfo.h"
#include "telemetry/Logger.h"
#include "telemetry/messages/GameEvents.h"
#include "telemetry/upload/Gzip.h"

namespace zelmo {
namespace {

constexpr int BackupInterval = 1000;

/// The first two messages, every thousandth after them, and the shutdown.
bool IsBackedUp(const LogMessage& message, int number)
{
    return number == 0 || number % BackupInterval == 1 || message.MessageType() == GameEvent_Shutdown::Type;
}

} // namespace

LoggerSession::LoggerSession(std::string version) : Version(std::move(version))
{
    OpenBatch();
}

void LoggerSession::QueueMessage(LogMessage& message)
{
    if (message.priority > MessagePriorityAllowed)
        return;
    const int number = ++messageCount;
    message.SetData_Session(SessionHash, number, Version);

    const auto entry = BatchMetadata::Entry::Of(message, number);
    headerData.Include(entry);
    if (batchMessageCount++ > 0)
        batchText += batchSeparator;
    const std::size_t messageBegins = batchText.size();
    message.Keys().AppendJson(batchText);
    if (logger)
        logger->Journal(*this, entry, std::string_view(batchText).substr(messageBegins));
    if (batchMessageCount >= maxBatchCount)
        forceBatch();

    if (IsBackedUp(message, number) && logger)
        logger->BackupLog(message, SessionHash);
}

void LoggerSession::forceBatch()
{
    if (batchMessageCount == 0)
        return;
    batchText += batchFooter;
    Batch batch{.minMessageNum = *headerData.startMessageNum,
                .maxMessageNum = headerData.endMessageNum,
                .messageData = Gzip(batchText),
                .metaDataString = headerData.ToJson(),
                .session = *this};
    // The logger raises events, whose handlers may queue the next message already.
    OpenBatch();
    if (logger) {
        logger->JournalClosed(*this);
        logger->SendBatch(std::move(batch));
    }
}

void LoggerSession::OpenBatch()
{
    batchText = batchHeader;
    batchMessageCount = 0;
    headerData = {.levelID = gameInfo && gameInfo->GameName == GameInfo::GameNameDF ? 1 : 0};
}

std::string LoggerSession::decompress(std::string_view bytes)
{
    return Gunzip(bytes).value_or("");
}

} // namespace zelmo
