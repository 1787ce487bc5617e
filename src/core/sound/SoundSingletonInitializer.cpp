/*
 * Swaps the sound manager when the chosen game changes. An unknown game name leaves the current
 * manager in place.
 */
#include "core/sound/SoundSingletonInitializer.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace zelmo {

void SoundSingletonInitializer::CreateSoundManager(std::string_view gameName)
{
    Log::Info("creating sound manager");
    if (gameName == "px")
        Replace(mazeSounds, "px");
    else if (gameName == "df")
        Replace(defenceSounds, "df");
    else if (gameName == "ty")
        Replace(restaurantSounds, "zb");
}

void SoundSingletonInitializer::Replace(const Template& source, std::string_view logName)
{
    // Choosing the same game again ends here, so its manager keeps playing undisturbed.
    if (!source || Scene::Find(source.Name()))
        return;
    Log::Info("creating sound manager {}", logName);
    if (singleton) {
        Log::Info("destroying old sound manager");
        singleton->Destroy();
    }
    singleton = source.Instantiate();
    // The new manager is an object of its own, so the survival that `Manager` arranges for this
    // component's object does not cover it.
    singleton->SurviveSceneLoads();
}

} // namespace zelmo
