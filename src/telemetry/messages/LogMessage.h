#pragma once

/// The bases of all messages. docs/messages.md lists the messages themselves.

#include "telemetry/messages/LogValue.h"

namespace zelmo {

/// When and in which level something happened.
struct LevelValues {
    float gameTime = -1; ///< `Time::Now()`
    float levelTime = -1;
    std::string levelName = "invalid";
    int levelID = -1;
    int levelInstanceID = -1;
    float gameplayTime = -1;
};

/// A level that can say its values: the defence game's level controller.
class LevelValuesSource {
public:
    virtual ~LevelValuesSource() = default;

    virtual LevelValues CurrentLevelValues() const = 0;
};

/// One thing that happened, as a table of keys that goes to the server as a JSON object. Build it when it
/// happens, since it takes the time, and hand it to the `Logger`.
class LogMessage {
public:
    int priority = 0; ///< a session drops a message whose priority is above 5

    virtual ~LogMessage() = default;

    /// The "eventType".
    std::string_view MessageType() const { return messageType; }
    const LogTable& Keys() const { return message; }

    /// The value of a key; a default one when it is not set or of another kind.
    template <class Kind>
    Kind Value(std::string_view key) const
    {
        const LogValue* value = message.Find(key);
        const Kind* content = value ? std::get_if<Kind>(&value->content) : nullptr;
        return content ? *content : Kind();
    }

    void SetData_Session(const std::string& sessionHash, int messageNum, const std::string& version);
    std::string JSON_Encode() const { return message.ToJson(); }

protected:
    explicit LogMessage(const char* type);

    void Set(std::string_view key, LogValue value) { message.Set(key, std::move(value)); }

private:
    const char* messageType;
    LogTable message;
};

/// A message that describes something rather than reports it; it has no game time.
class InfoMessage : public LogMessage {
protected:
    using LogMessage::LogMessage;
};

/// Reserved for raw input; no message derives from it.
class InputEvent : public LogMessage {
protected:
    using LogMessage::LogMessage;
};

/// Something that happened at a game time.
class GameEvent : public LogMessage {
public:
    /// The level keys of the restaurant's messages that are no `LevelEvent`. The instance is always the
    /// number of games completed in this run.
    GameEvent& addLevelParams(float levelTime, int levelID, const std::string& levelName);

protected:
    GameEvent(const char* type, float gameTime);

    void SetLevelKeys(const LevelValues& level);
};

/// Something that happened in a level. A batch's metadata is gathered from these.
class LevelEvent : public GameEvent {
public:
    /// The level keys of a message that was built from a game time alone, as the restaurant's are.
    LevelEvent& addLevelParams(float levelTime, int levelID, const std::string& levelName,
                               int levelInstanceID, int correctGuessesThisLevel,
                               int incorrectGuessesThisLevel, int customersLeftThisLevel);

protected:
    using GameEvent::GameEvent;
    /// While the game is Plexaro, the given level time is sent as "gameplayTime", "levelTime" is the time
    /// since the scene was loaded, and the instance is the number of games completed in this run.
    LevelEvent(const char* type, const LevelValues& level);
};

} // namespace zelmo
