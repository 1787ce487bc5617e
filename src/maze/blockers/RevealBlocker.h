#pragma once

#include "maze/blockers/Blocker.h"
#include "maze/board/GridPoint.h"

namespace zelmo {

/// A gate, which stands open while either robot's wire reaches its tile or one beside it.
class RevealBlocker final : public Blocker {
public:
    /// Takes the points of the latest path search.
    void CheckConnected(const std::vector<GridPoint>& points);
};

} // namespace zelmo
