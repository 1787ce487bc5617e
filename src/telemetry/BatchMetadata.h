#pragma once

#include <optional>
#include <string>

namespace zelmo {

class LogMessage;

/// What the "meta-data" header says of a batch, gathered from its messages.
struct BatchMetadata {
    std::optional<int> startMessageNum;
    int endMessageNum = 0;
    int levelID = 0;
    int levelInstanceID = 0;
    std::optional<float> startGameplayTime;
    float endGameplayTime = 0;
    bool hasLevelEnd = false;
    bool levelWon = false;

    void Include(const LogMessage& message, int messageNum);
    std::string ToJson() const;
};

} // namespace zelmo
