/*
 * Gathers object places between sends and queues them as one level event with the controller's
 * current values. A newer place replaces the older one for the same id.
 */
#include "telemetry/LocationLogTracker.h"

#include "engine/platform/Log.h"
#include "telemetry/Logger.h"
#include "telemetry/messages/DefenceEvents.h"

namespace zelmo {

void LocationLogTracker::OnStart()
{
    levelController = Get<LevelValuesSource>();
    if (!levelController)
        Log::Error("LocationLogTracker isn't attached to a level controller and that BREAKS EVERYTHING");
    logger = FindService<Logger>();
    if (!logger)
        Log::Error("No logger found for LocationlogTracker");
}

void LocationLogTracker::SendLog()
{
    // Without a controller or logger, the places are kept and not cleared.
    if (worldCoords.empty() || !levelController || !logger)
        return;
    logger->QueueMessage(
        LevelEvent_ObjectLocations(levelController->CurrentLevelValues(), GenerateJSONFromLocations()));
    // Objects that do not report again are absent from the next message.
    worldCoords.clear();
}

LogList LocationLogTracker::GenerateJSONFromLocations() const
{
    LogTable places;
    for (const auto& [id, location] : worldCoords)
        places.Set(std::to_string(id), location);
    return {LogValue(std::move(places))};
}

} // namespace zelmo
