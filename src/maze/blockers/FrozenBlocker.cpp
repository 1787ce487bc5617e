#include "maze/blockers/FrozenBlocker.h"

#include "maze/minigame/MinigameController.h"

namespace zelmo {

void FrozenBlocker::OnPointerRelease()
{
    if (TakesTaps() && !LinkedMinigame->Object().IsActive())
        LinkedMinigame->StartMinigameTransition(*this);
}

} // namespace zelmo
