#pragma once

#include "engine/scene/Component.h"
#include "telemetry/messages/LogMessage.h"

#include <map>

namespace zelmo {

class Logger;

/// Collects the latest place of every track object, and sends them together at the moments that matter. It
/// sits on the defence level controller's object.
class LocationLogTracker final : public Component {
public:
    void UpdateLocation(int id, Vec3 location) { worldCoords[id] = location; }
    /// Sends the places that were reported since the last time, if any.
    void SendLog();
    /// A list of one table, from object id to place.
    LogList GenerateJSONFromLocations() const;

private:
    void OnStart() override;

    std::map<int, Vec3> worldCoords;
    Ref<LevelValuesSource> levelController;
    Ref<Logger> logger;
};

} // namespace zelmo
