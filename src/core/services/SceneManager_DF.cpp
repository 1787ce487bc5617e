/*
 * Runs background scene loads as routines and keeps a count per scene name. An entry in
 * `sceneLoads` lasts as long as its routine needs it: it turns away a second request for the same
 * scene, and it is the handle by which `ActivateScene` releases a waiting one.
 */
#include "core/services/SceneManager_DF.h"

#include "core/services/Lookup.h"

namespace zelmo {

SceneManager_DF* SceneManager_DF::Get()
{
    auto* manager = FindService<SceneManager_DF>();
    if (!manager)
        Log::Warning("WARNING: Attempted to access non-existent SceneManager_DF on StaticGlobals");
    return manager;
}

void SceneManager_DF::LoadScene(const std::string& sceneName, OnLoadedDelegate onLoadedCallback,
                                bool isAdditiveLoad, bool activateOnLoaded)
{
    if (sceneLoads.contains(sceneName)) {
        Log::Info("{} is already being loaded", sceneName);
        return;
    }
    // An unknown scene reports -1, so the first load stores 0 and the second 1. Requests turned
    // away above are not counted.
    const int count = GetSceneCount(sceneName) + 1;
    sceneCounter[sceneName] = count;
    Start(Load(sceneName, std::move(onLoadedCallback), isAdditiveLoad, activateOnLoaded));
}

void SceneManager_DF::ActivateScene(const std::string& sceneName)
{
    if (const auto load = sceneLoads.find(sceneName); load != sceneLoads.end())
        load->second->allowActivation = true;
}

int SceneManager_DF::GetSceneCount(const std::string& sceneName) const
{
    const auto count = sceneCounter.find(sceneName);
    return count == sceneCounter.end() ? -1 : count->second;
}

/// It looks every frame rather than by game time, so that a paused level can be left.
Routine SceneManager_DF::Load(std::string sceneName, OnLoadedDelegate onLoaded, bool additive,
                              bool activateOnLoaded)
{
    const auto load = SceneLoader::LoadInBackground(sceneName, additive);
    load->allowActivation = false;
    sceneLoads[sceneName] = load;
    co_await NextFrame();
    co_await Until([&] { return load->Progress() >= SceneLoad::Ready; });
    // A dropped load never reaches the handler. Its entry must still go, or the scene could not be
    // requested again.
    if (load->WasDropped()) {
        sceneLoads.erase(sceneName);
        co_return;
    }

    if (activateOnLoaded)
        load->allowActivation = true;
    if (onLoaded)
        onLoaded(sceneName);
    // The entry is still in the map while the handler runs, so the handler itself may call
    // `ActivateScene`.
    co_await Until([&] { return load->allowActivation || load->IsDone(); });
    sceneLoads.erase(sceneName);
}

} // namespace zelmo
