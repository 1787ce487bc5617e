#include "engine/platform/Memory.h"

#include <malloc.h>

namespace zelmo {

void Memory::ReturnLargeBlocks()
{
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
}

void Memory::GiveBackFreed()
{
    malloc_trim(0);
}

} // namespace zelmo
