#pragma once

/// Drenchford's messages about the course of a level.

#include "telemetry/messages/GameEvents.h"

namespace zelmo {

struct InfoEvent_LevelInfo final : InfoMessage {
    InfoEvent_LevelInfo(int levelID, std::string_view levelName, LogList objectiveTypeInfo)
        : InfoMessage("InfoEvent_LevelInfo")
    {
        Set("levelID", levelID);
        Set("levelName", levelName);
        Set("objectiveTypeInfo", std::move(objectiveTypeInfo));
    }
};

/// The intro begins.
struct LevelEvent_Open final : LevelEvent {
    explicit LevelEvent_Open(const LevelValues& level) : LevelEvent("LevelEvent_Open", level) {}
};

/// The intro has ended and play begins.
struct LevelEvent_LevelStart final : LevelEvent {
    explicit LevelEvent_LevelStart(const LevelValues& level) : LevelEvent("LevelEvent_LevelStart", level) {}
};

struct LevelEvent_Score final : LevelEvent {
    LevelEvent_Score(const LevelValues& level, int scoreDelta, int scoreOverall)
        : LevelEvent("LevelEvent_Score", level)
    {
        Set("scoreDelta", scoreDelta);
        Set("scoreOverall", scoreOverall);
    }
};

/// The player leaves the level.
struct LevelEvent_Close final : LevelEvent {
    explicit LevelEvent_Close(const LevelValues& level) : LevelEvent("LevelEvent_Close", level) {}
};

struct LevelEvent_ObjectLocations final : LevelEvent {
    LevelEvent_ObjectLocations(const LevelValues& level, LogList objectLocationBatch)
        : LevelEvent("LevelEvent_ObjectLocations", level)
    {
        Set("objectLocationBatch", std::move(objectLocationBatch));
    }
};

} // namespace zelmo
