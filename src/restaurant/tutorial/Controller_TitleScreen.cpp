#include "restaurant/tutorial/Controller_TitleScreen.h"

#include "engine/platform/Log.h"
#include "restaurant/SoundManager_TY.h"

namespace zelmo {

void Controller_TitleScreen::OnStart()
{
    Log::Info("starting title music");
    if (auto* sounds = SoundManager_TY::Find())
        sounds->StartBackgroundMusic();
}

} // namespace zelmo
