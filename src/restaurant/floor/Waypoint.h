#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

/// A node of the graph over which the waiter walks.
class Waypoint final : public Component {
public:
    /// To reach `destination` from here, walk to `nextStep`.
    struct Path {
        Ref<Waypoint> destination;
        Ref<Waypoint> nextStep;
    };

    std::vector<Path> paths;

    /// This node when it is the destination; null when no path leads there.
    Waypoint* getNextWaypoint(const Waypoint* destination);
};

} // namespace zelmo
