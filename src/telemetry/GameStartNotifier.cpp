/*
 * Queues a startup message when a session is created, unless the current game is GameNameTY.
 */
#include "telemetry/GameStartNotifier.h"

#include "core/services/GameInfo.h"
#include "engine/scene/Time.h"
#include "telemetry/Logger.h"
#include "telemetry/messages/GameEvents.h"

namespace zelmo {

void GameStartNotifier::OnStart()
{
    Logger::OnCreateSession.Add(*this, &GameStartNotifier::SessionCreated);
}

void GameStartNotifier::SessionCreated()
{
    // Read at each event, since the game can change between sessions.
    if (Lookup<GameInfo>()->GameName != GameInfo::GameNameTY)
        Logger::QuickQueueMessage(GameEvent_Startup(Time::Now()));
}

} // namespace zelmo
