/*
 * Makes state names from run-time text by keeping one copy of each distinct text, under a lock.
 */
#include "core/state/StateName.h"

#include <mutex>
#include <set>
#include <string>

namespace zelmo {

StateName StateName::FromText(std::string_view text)
{
    static std::mutex guard;
    // A set does not move its strings when it grows, so names handed out earlier stay valid.
    static std::set<std::string, std::less<>> kept;
    const std::scoped_lock lock(guard);
    auto entry = kept.find(text);
    if (entry == kept.end())
        entry = kept.emplace(text).first;
    return StateName(Kept{}, *entry);
}

} // namespace zelmo
