#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneLoader.h"

#include <map>

namespace zelmo {

/// Loads scenes in the background and counts how often each was loaded, which tells one attempt at a defence
/// level from the next.
class SceneManager_DF final : public Component {
public:
    using OnLoadedDelegate = std::function<void(const std::string& sceneName)>;

    /// The one on the service object; null, after a warning, when there is none.
    static SceneManager_DF* Get();

    /// Without `activateOnLoaded` the scene waits for `ActivateScene`. A scene that is still loading is not
    /// loaded again. The handler outlives the caller, so it should hold a `Ref` to whatever it uses.
    void LoadScene(const std::string& sceneName, OnLoadedDelegate onLoadedCallback = nullptr,
                   bool isAdditiveLoad = false, bool activateOnLoaded = true);
    void ActivateScene(const std::string& sceneName);
    /// 0 for the first load, or -1 for a scene that was never loaded from here.
    int GetSceneCount(const std::string& sceneName) const;
    /// Called ahead of `LoadScene`. Loads are too short to need a screen of their own, so it does nothing.
    void ShowLoadingScreen(const std::string& /*sceneName*/) {}

private:
    Routine Load(std::string sceneName, OnLoadedDelegate onLoaded, bool additive, bool activateOnLoaded);

    std::map<std::string, std::shared_ptr<SceneLoad>> sceneLoads;
    std::map<std::string, int> sceneCounter;
};

} // namespace zelmo
