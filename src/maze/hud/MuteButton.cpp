/*
 * Toggles the muted flag on the sound manager and rereads it for the image; without a manager, a
 * click changes nothing and MuteImage shows.
 */
#include "maze/hud/MuteButton.h"

#include "engine/ui/Image.h"
#include "maze/SoundManager_PX.h"

namespace zelmo {

void MuteButton::OnClick()
{
    if (SoundManager_PX* manager = SoundManager_PX::Find())
        manager->SetMuted(!manager->Muted());
    ShowState();
}

void MuteButton::ShowState()
{
    const SoundManager_PX* manager = SoundManager_PX::Find();
    Get<Image>()->sprite = manager && manager->Muted() ? UnmuteImage : MuteImage;
}

} // namespace zelmo
