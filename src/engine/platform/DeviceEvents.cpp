/*
 * Keeps one process-wide list of device events: Add appends to it, and TakeAll empties it in
 * order.
 */
#include "engine/platform/DeviceEvents.h"

namespace zelmo::device {
namespace {

std::vector<Event>& Waiting()
{
    static std::vector<Event> events;
    return events;
}

} // namespace

void Add(Event event)
{
    Waiting().push_back(std::move(event));
}

std::vector<Event> TakeAll()
{
    return std::exchange(Waiting(), {});
}

} // namespace zelmo::device
