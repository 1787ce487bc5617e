#include "engine/draw/backend/Artwork.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace zelmo {

uint64_t Artwork::NewKey()
{
    static std::atomic<uint64_t> count = 0;
    return ++count << 16;
}

uint64_t Artwork::KeyFor(uint64_t fingerprint)
{
    // A text that changes in every frame, such as a timer, would otherwise add a key in every frame.
    constexpr size_t MostKept = size_t{1} << 16;
    static std::mutex mutex;
    static std::unordered_map<uint64_t, uint64_t> keys;
    const std::scoped_lock lock(mutex);
    if (keys.size() >= MostKept)
        keys.clear();
    const auto [entry, isNew] = keys.try_emplace(fingerprint, 0);
    if (isNew)
        entry->second = NewKey();
    return entry->second;
}

} // namespace zelmo
