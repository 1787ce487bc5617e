#pragma once

/// The messages about a run of the app, and the level messages that several games send.

#include "telemetry/messages/LogMessage.h"

namespace zelmo {

/// Describes the device at the start of a game session.
struct GameEvent_Startup final : GameEvent {
    explicit GameEvent_Startup(float gameTime);
};

class GameEvent_Shutdown : public GameEvent {
public:
    static constexpr const char* Type = "GameEvent_Shutdown";

    GameEvent_Shutdown(float gameTime, std::string_view userSessionID)
        : GameEvent_Shutdown(Type, gameTime, userSessionID)
    {
    }

protected:
    GameEvent_Shutdown(const char* type, float gameTime, std::string_view userSessionID)
        : GameEvent(type, gameTime)
    {
        Set("userSessionID", userSessionID);
    }
};

/// Nothing sends it.
struct GameEvent_Begin final : GameEvent_Shutdown {
    GameEvent_Begin(float gameTime, std::string_view userSessionID)
        : GameEvent_Shutdown("GameEvent_Begin", gameTime, userSessionID)
    {
    }
};

class LevelEvent_Pause : public LevelEvent {
public:
    /// The maze's.
    explicit LevelEvent_Pause(const LevelValues& level) : LevelEvent("LevelEvent_Pause", level) {}

    /// The defence game's, with "Pause" or "Resume".
    LevelEvent_Pause(const LevelValues& level, std::string_view newState) : LevelEvent_Pause(level)
    {
        Set("newState", newState);
    }

protected:
    using LevelEvent::LevelEvent;
};

/// Every game's level end has this one type, and marks its batch as holding one.
class LevelEvent_LevelEnd : public LevelEvent {
public:
    LevelEvent_LevelEnd(const LevelValues& level, int levelScore, std::string_view levelOutcome)
        : LevelEvent(Type, level)
    {
        Set("levelScore", levelScore);
        Set("levelOutcome", levelOutcome);
    }

    std::string LevelOutcome() const { return Value<std::string>("levelOutcome"); }

protected:
    explicit LevelEvent_LevelEnd(float gameTime) : LevelEvent(Type, gameTime) {}

private:
    static constexpr const char* Type = "LevelEvent_LevelEnd";
};

} // namespace zelmo
