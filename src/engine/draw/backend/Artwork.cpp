#include "engine/draw/backend/Artwork.h"

#include <atomic>

namespace zelmo {

uint64_t Artwork::NewKey()
{
    static std::atomic<uint64_t> count = 0;
    return ++count << 16;
}

} // namespace zelmo
