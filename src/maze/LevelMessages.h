#pragma once

#include "telemetry/Logger.h"
#include "telemetry/messages/MazeEvents.h"

namespace zelmo {

/// What every message of the running maze level begins with. Only the level's end has an instance id of its
/// own.
LevelValues MazeLevelValues(int levelInstanceID = 0);

/// Queues a message of the running level. The arguments are the values that are that message's own.
template <class Message, class... Own>
void QueueLevelMessage(const Own&... own)
{
    Logger::QuickQueueMessage(Message(MazeLevelValues(), own...));
}

} // namespace zelmo
