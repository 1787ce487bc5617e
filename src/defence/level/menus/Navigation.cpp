/*
 * Starts scene loads through SceneManager_DF, and does nothing without one. The way back to the
 * landing screen leads through "RotateToVertical", with the final destination noted in GameInfo
 * first.
 */
#include "defence/level/menus/Navigation.h"

#include "core/services/GameInfo.h"
#include "core/services/Lookup.h"
#include "core/services/SceneManager_DF.h"

namespace zelmo {

void OpenScene(const std::string& sceneName, bool showLoadScreen)
{
    SceneManager_DF* loader = SceneManager_DF::Get();
    if (!loader)
        return;
    loader->LoadScene(sceneName);
    if (showLoadScreen)
        loader->ShowLoadingScreen(sceneName);
}

void ReturnToLanding()
{
    Lookup<GameInfo>()->TransitionToScene = "Landing";
    OpenScene("RotateToVertical");
}

} // namespace zelmo
