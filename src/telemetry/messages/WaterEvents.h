/*
 * Builds the messages about one droplet in a level. The base class sets the ids of the droplet and
 * its balloon, and each message adds where the droplet was and what else it needs.
 */
#pragma once

/// Drenchford's messages about a droplet.

#include "telemetry/messages/LogMessage.h"

namespace zelmo {

class WaterEvent : public LevelEvent {
protected:
    // The droplet comes before the balloon; both are ints, so a swap would compile.
    WaterEvent(const char* type, const LevelValues& level, int dropletID, int balloonID)
        : LevelEvent(type, level)
    {
        Set("dropletID", dropletID);
        Set("balloonID", balloonID);
    }
};

struct WaterEvent_Absorbed final : WaterEvent {
    // Three ids in a row have the same type: droplet, balloon, then the object.
    WaterEvent_Absorbed(const LevelValues& level, int dropletID, int balloonID, int objectID, Vec3 position)
        : WaterEvent("WaterEvent_Absorbed", level, dropletID, balloonID)
    {
        Set("objectID", objectID);
        Set("position", position);
    }
};

struct WaterEvent_Evaporated final : WaterEvent {
    WaterEvent_Evaporated(const LevelValues& level, int dropletID, int balloonID, Vec3 position)
        : WaterEvent("WaterEvent_Evaporated", level, dropletID, balloonID)
    {
        Set("position", position);
    }
};

/// Nothing sends it.
struct WaterEvent_Created final : WaterEvent {
    WaterEvent_Created(const LevelValues& level, int dropletID, int balloonID, Vec3 position, Vec3 velocity)
        : WaterEvent("WaterEvent_Created", level, dropletID, balloonID)
    {
        Set("position", position);
        // The velocity takes the same path as a position, so a component below 0.05 in size is
        // written as 0.0.
        Set("velocity", velocity);
    }
};

} // namespace zelmo
