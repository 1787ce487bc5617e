#include "maze/blockers/FrozenBlocker.h"

#include "maze/GameController_PX.h"
#include "maze/minigame/MinigameController.h"

namespace zelmo {

void FrozenBlocker::OnPointerRelease()
{
    // A skip leaves the board unlocked while it vanishes.
    if (GameController_PX::Instance->IsTransitioning())
        return;
    if (TakesTaps() && !LinkedMinigame->Object().IsActive())
        LinkedMinigame->StartMinigameTransition(*this);
}

} // namespace zelmo
