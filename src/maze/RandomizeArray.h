#pragma once

#include "engine/scene/Random.h"

namespace zelmo::Utility {

/// Shuffles the list in place, alike on every platform for the same seed.
template <class List>
void RandomizeArray(List& list)
{
    for (int index = static_cast<int>(std::size(list)) - 1; index > 0; --index)
        std::swap(list[index], list[Random::Integer(0, index + 1)]);
}

} // namespace zelmo::Utility
