/*
 * Sums up a batch of log messages as a small JSON table. Each message is first reduced to an
 * entry, and the entries are then folded in one by one. They must come in message order, because
 * the last one sets the end number and the last level event sets the level.
 */
#include "telemetry/BatchMetadata.h"

#include "telemetry/messages/GameEvents.h"

namespace zelmo {
namespace {

template <class Number>
LogValue OrNull(const std::optional<Number>& number)
{
    return number ? LogValue(*number) : LogValue();
}

// An end with some other outcome is kept apart from no end at all: it counts as a level end but
// decides nothing about winning.
BatchMetadata::Entry::LevelEnd LevelEndOf(const LogMessage& message)
{
    using enum BatchMetadata::Entry::LevelEnd;
    const auto* levelEnd = dynamic_cast<const LevelEvent_LevelEnd*>(&message);
    if (!levelEnd)
        return None;
    const std::string outcome = levelEnd->LevelOutcome();
    return outcome == "success" ? Success : outcome == "failure" ? Failure : Other;
}

} // namespace

BatchMetadata::Entry BatchMetadata::Entry::Of(const LogMessage& message, int messageNum)
{
    // Only level events are asked for the level fields. Other messages keep the defaults, and
    // Include stops before using them.
    if (!dynamic_cast<const LevelEvent*>(&message))
        return {.messageNum = messageNum};
    return {.messageNum = messageNum,
            .isLevelEvent = true,
            .levelID = message.Value<int>("levelID"),
            .levelInstanceID = message.Value<int>("levelInstanceID"),
            .gameplayTime = message.Value<float>("gameplayTime"),
            .levelEnd = LevelEndOf(message)};
}

void BatchMetadata::Include(const Entry& entry)
{
    // The first number stays and the last one wins: messages 7, 8 and 9 give a start of 7 and an
    // end of 9.
    startMessageNum = startMessageNum.value_or(entry.messageNum);
    endMessageNum = entry.messageNum;
    if (!entry.isLevelEvent)
        return;

    levelID = entry.levelID;
    levelInstanceID = entry.levelInstanceID;
    // NaN and infinite times are left out, as they would spoil the range. Times of 12.5, 10 and 14
    // give 10 to 14. The end starts from 0, so it never falls below that.
    if (std::isfinite(entry.gameplayTime)) {
        startGameplayTime = std::min(startGameplayTime.value_or(entry.gameplayTime), entry.gameplayTime);
        endGameplayTime = std::max(endGameplayTime, entry.gameplayTime);
    }
    if (entry.levelEnd != Entry::LevelEnd::None)
        hasLevelEnd = true;
    // The latest success or failure decides, so a failure after a success clears the flag.
    if (entry.levelEnd == Entry::LevelEnd::Success || entry.levelEnd == Entry::LevelEnd::Failure)
        levelWon = entry.levelEnd == Entry::LevelEnd::Success;
}

std::string BatchMetadata::ToJson() const
{
    // A start that was never set goes through OrNull, which tells it apart from a real 0.
    const LogTable table{{"start-message-num", OrNull(startMessageNum)},
                         {"end-message-num", endMessageNum},
                         {"levelID", levelID},
                         {"level-instanceID", levelInstanceID},
                         {"start-gameplay-time", OrNull(startGameplayTime)},
                         {"end-gameplay-time", endGameplayTime},
                         {"has-level-end-message", hasLevelEnd ? 1 : 0},
                         {"level-won", levelWon ? 1 : 0}};
    return table.ToJson();
}

} // namespace zelmo
