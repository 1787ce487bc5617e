#pragma once

#include "maze/blockers/Blocker.h"

namespace zelmo {

class MinigameController;

/// Ice. A tap opens a minigame, and winning that melts it.
class FrozenBlocker final : public Blocker {
public:
    Ref<MinigameController> LinkedMinigame;

private:
    void OnPointerRelease() override;
};

} // namespace zelmo
