#include "telemetry/messages/LogMessage.h"

#include "core/services/GameInfo.h"
#include "core/services/Lookup.h"
#include "engine/scene/Time.h"
#include "telemetry/Logger.h"

namespace zelmo {
namespace {

int CompletedGameCount()
{
    const auto* gameInfo = FindService<GameInfo>();
    return gameInfo ? gameInfo->CompletedGameCount : 0;
}

} // namespace

LogMessage::LogMessage(const char* type) : messageType(type)
{
    const auto* gameInfo = FindService<GameInfo>();
    const auto* logger = FindService<Logger>();
    Set("eventType", type);
    Set("game", gameInfo ? gameInfo->GameName : "");
    Set("source", logger ? logger->SourceName() : "");
    Set("systemTime", Time::Real());
    Set("attempts", 1.0F);
}

void LogMessage::SetData_Session(const std::string& sessionHash, int messageNum, const std::string& version)
{
    if (!sessionHash.empty())
        Set("sessionHash", sessionHash);
    Set("messageNum", static_cast<float>(messageNum));
    Set("version", version);
}

GameEvent::GameEvent(const char* type, float gameTime) : LogMessage(type)
{
    Set("gameTime", gameTime);
}

GameEvent& GameEvent::addLevelParams(float levelTime, int levelID, const std::string& levelName)
{
    const bool unnumberedDefenceLevel = levelID == 0 && Value<std::string>("game") == GameInfo::GameNameDF;
    SetLevelKeys({.levelTime = levelTime,
                  .levelName = levelName,
                  .levelID = unnumberedDefenceLevel ? 1 : levelID,
                  .levelInstanceID = CompletedGameCount(),
                  .gameplayTime = Time::SinceLoad()});
    return *this;
}

void GameEvent::SetLevelKeys(const LevelValues& level)
{
    Set("levelTime", level.levelTime);
    Set("levelID", level.levelID);
    Set("levelName", level.levelName);
    Set("levelInstanceID", level.levelInstanceID);
    Set("gameplayTime", level.gameplayTime);
}

LevelEvent::LevelEvent(const char* type, const LevelValues& level) : GameEvent(type, level.gameTime)
{
    if (Value<std::string>("game") != GameInfo::GameNamePX) {
        SetLevelKeys(level);
        return;
    }
    SetLevelKeys({.levelTime = Time::SinceLoad(),
                  .levelName = level.levelName,
                  .levelID = level.levelID,
                  .levelInstanceID = CompletedGameCount(),
                  .gameplayTime = level.levelTime});
}

LevelEvent& LevelEvent::addLevelParams(float levelTime, int levelID, const std::string& levelName,
                                       int levelInstanceID, int correctGuessesThisLevel,
                                       int incorrectGuessesThisLevel, int customersLeftThisLevel)
{
    SetLevelKeys({.levelTime = levelTime,
                  .levelName = levelName,
                  .levelID = levelID,
                  .levelInstanceID = levelInstanceID,
                  .gameplayTime = Time::SinceLoad()});
    Set("correctGuessesThisLevel", correctGuessesThisLevel);
    Set("incorrectGuessesThisLevel", incorrectGuessesThisLevel);
    Set("customersLeftThisLevel", customersLeftThisLevel);
    return *this;
}

} // namespace zelmo
