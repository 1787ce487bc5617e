/*
 * Answers one routing step at a time from the node's own table, by linear search.
 */
#include "restaurant/floor/Waypoint.h"

namespace zelmo {

Waypoint* Waypoint::getNextWaypoint(const Waypoint* destination)
{
    if (destination == this)
        return this;
    for (const Path& path : paths)
        if (path.destination == destination)
            return path.nextStep;
    return nullptr;
}

} // namespace zelmo
