/*
 * Builds the messages about one object in a level. A shared base class sets the object's id, and
 * each message then adds its own keys, so every message here can be matched to its object.
 */
#pragma once

/// Drenchford's messages about a creep, plant or building.

#include "telemetry/messages/LogMessage.h"

namespace zelmo {

class ObjectEvent : public LevelEvent {
protected:
    // Protected, so that an object message is built through a subclass, which supplies the type
    // name.
    ObjectEvent(const char* type, const LevelValues& level, int objectID) : LevelEvent(type, level)
    {
        Set("objectID", objectID);
    }
};

struct ObjectEvent_Created final : ObjectEvent {
    ObjectEvent_Created(const LevelValues& level, int objectID, Vec3 location, float trackLocation,
                        float hitPoints, LogList typeInfo)
        : ObjectEvent("ObjectEvent_Created", level, objectID)
    {
        // A Vec3 becomes text rounded to tenths: (1.25, 0, -2) is written as "(1.3, 0.0, -2.0)".
        // The track location stays a number and keeps its finer digits.
        Set("location", location);
        Set("trackLocation", trackLocation);
        Set("hitPoints", hitPoints);
        // The list is taken by value and moved on, so a caller that moves it in pays for no copy.
        Set("typeInfo", std::move(typeInfo));
    }
};

struct ObjectEvent_HP final : ObjectEvent {
    // The change comes before the resulting hit points; both are floats, so a swap would compile.
    ObjectEvent_HP(const LevelValues& level, int objectID, float delta, float hitPoints)
        : ObjectEvent("ObjectEvent_HP", level, objectID)
    {
        Set("delta", delta);
        Set("hitPoints", hitPoints);
    }
};

// Uses the same two place keys as the created message, so the two can be compared.
struct ObjectEvent_Destroyed final : ObjectEvent {
    ObjectEvent_Destroyed(const LevelValues& level, int objectID, Vec3 location, float trackLocation)
        : ObjectEvent("ObjectEvent_Destroyed", level, objectID)
    {
        Set("location", location);
        Set("trackLocation", trackLocation);
    }
};

struct ObjectEvent_BalloonImpact final : ObjectEvent {
    // The object that was hit comes first and the balloon second, both as plain ints.
    ObjectEvent_BalloonImpact(const LevelValues& level, int objectID, int balloonID)
        : ObjectEvent("ObjectEvent_BalloonImpact", level, objectID)
    {
        Set("balloonID", balloonID);
    }
};

/// Nothing sends it: places travel in `LevelEvent_ObjectLocations`.
struct ObjectEvent_Location final : ObjectEvent {
    ObjectEvent_Location(const LevelValues& level, int objectID, Vec3 location, float trackLocation)
        : ObjectEvent("ObjectEvent_Location", level, objectID)
    {
        Set("location", location);
        Set("trackLocation", trackLocation);
    }
};

/// Nothing sends it.
struct ObjectEvent_Volume final : ObjectEvent {
    ObjectEvent_Volume(const LevelValues& level, int objectID, int delta, int volume)
        : ObjectEvent("ObjectEvent_Volume", level, objectID)
    {
        Set("delta", delta);
        Set("volume", volume);
    }
};

/// Nothing sends it.
struct BuildingEvent_LeakyBucket_Leak final : ObjectEvent {
    // Despite the different prefix in its name, it carries the object id like the other messages
    // here.
    BuildingEvent_LeakyBucket_Leak(const LevelValues& level, int objectID, int volume)
        : ObjectEvent("BuildingEvent_LeakyBucket_Leak", level, objectID)
    {
        Set("volume", volume);
    }
};

} // namespace zelmo
