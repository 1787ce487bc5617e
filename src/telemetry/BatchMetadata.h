#pragma once

#include <optional>
#include <string>

namespace zelmo {

class LogMessage;

/// What the "meta-data" header says of a batch, gathered from its messages.
struct BatchMetadata {
    /// What one message adds to it.
    struct Entry {
        enum class LevelEnd { None, Success, Failure, Other };

        int messageNum = 0;
        bool isLevelEvent = false;
        int levelID = 0;
        int levelInstanceID = 0;
        float gameplayTime = 0;
        LevelEnd levelEnd = LevelEnd::None;

        static Entry Of(const LogMessage& message, int messageNum);
    };

    std::optional<int> startMessageNum;
    int endMessageNum = 0;
    int levelID = 0;
    int levelInstanceID = 0;
    std::optional<float> startGameplayTime;
    float endGameplayTime = 0;
    bool hasLevelEnd = false;
    bool levelWon = false;

    void Include(const Entry& entry);
    std::string ToJson() const;
};

} // namespace zelmo
