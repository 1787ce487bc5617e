#pragma once

/// Drenchford's messages about a balloon.

#include "telemetry/messages/LogMessage.h"

namespace zelmo {

class BalloonEvent : public LevelEvent {
protected:
    BalloonEvent(const char* type, const LevelValues& level, int balloonID) : LevelEvent(type, level)
    {
        Set("balloonID", balloonID);
    }
};

struct BalloonEvent_Created final : BalloonEvent {
    BalloonEvent_Created(const LevelValues& level, int balloonID, std::string_view balloonType,
                         float defaultVolume, LogList stages)
        : BalloonEvent("BalloonEvent_Created", level, balloonID)
    {
        Set("balloonType", balloonType);
        Set("defaultVolume", defaultVolume);
        Set("stages", std::move(stages));
    }
};

struct BalloonEvent_Pump final : BalloonEvent {
    BalloonEvent_Pump(const LevelValues& level, int balloonID, float volumeCurrent, float volumeDelta)
        : BalloonEvent("BalloonEvent_Pump", level, balloonID)
    {
        Set("volumeCurrent", volumeCurrent);
        Set("volumeDelta", volumeDelta);
    }
};

struct BalloonEvent_Flick final : BalloonEvent {
    BalloonEvent_Flick(const LevelValues& level, int balloonID, Vec3 position, Vec3 velocity)
        : BalloonEvent("BalloonEvent_Flick", level, balloonID)
    {
        Set("position", position);
        Set("velocity", velocity);
    }
};

/// It was overfilled.
struct BalloonEvent_Burst final : BalloonEvent {
    BalloonEvent_Burst(const LevelValues& level, int balloonID, float volumeBurst)
        : BalloonEvent("BalloonEvent_Burst", level, balloonID)
    {
        Set("volumeBurst", volumeBurst);
    }
};

/// It has become droplets.
struct BalloonEvent_Explode final : BalloonEvent {
    BalloonEvent_Explode(const LevelValues& level, int balloonID, Vec3 position, Vec3 velocity, int droplets)
        : BalloonEvent("BalloonEvent_Explode", level, balloonID)
    {
        Set("position", position);
        Set("velocity", velocity);
        Set("droplets", droplets);
    }
};

/// Nothing sends it.
struct BalloonEvent_VolumeUpdated final : BalloonEvent {
    BalloonEvent_VolumeUpdated(const LevelValues& level, int balloonID, float volumeCurrent,
                               float volumePrevious)
        : BalloonEvent("BalloonEvent_VolumeUpdated", level, balloonID)
    {
        Set("volumeCurrent", volumeCurrent);
        Set("volumePrevious", volumePrevious);
    }
};

} // namespace zelmo
