/*
 * Tunes glibc's malloc for large blocks and threads, and trims its heap on request.
 */
#include "engine/platform/Memory.h"

#include <malloc.h>

namespace zelmo {

void Memory::SetUpForDrawing()
{
    constexpr int LargeBlock = 1 << 20;
    constexpr int Arenas = 2;
    // Setting it also stops glibc from raising the threshold by itself.
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_ARENA_MAX, Arenas);
}

void Memory::GiveBackFreed()
{
    malloc_trim(0);
}

} // namespace zelmo
