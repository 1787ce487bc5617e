#include "telemetry/BatchMetadata.h"

#include "telemetry/messages/GameEvents.h"

namespace zelmo {
namespace {

template <class Number>
LogValue OrNull(const std::optional<Number>& number)
{
    return number ? LogValue(*number) : LogValue();
}

} // namespace

void BatchMetadata::Include(const LogMessage& message, int messageNum)
{
    startMessageNum = startMessageNum.value_or(messageNum);
    endMessageNum = messageNum;
    if (!dynamic_cast<const LevelEvent*>(&message))
        return;

    levelID = message.Value<int>("levelID");
    levelInstanceID = message.Value<int>("levelInstanceID");
    if (const auto gameplayTime = message.Value<float>("gameplayTime"); std::isfinite(gameplayTime)) {
        startGameplayTime = std::min(startGameplayTime.value_or(gameplayTime), gameplayTime);
        endGameplayTime = std::max(endGameplayTime, gameplayTime);
    }

    if (const auto* levelEnd = dynamic_cast<const LevelEvent_LevelEnd*>(&message)) {
        const std::string outcome = levelEnd->LevelOutcome();
        hasLevelEnd = true;
        if (outcome == "success" || outcome == "failure")
            levelWon = outcome == "success";
    }
}

std::string BatchMetadata::ToJson() const
{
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
