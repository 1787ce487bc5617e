#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Module.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelmo {

class Scene;

/// One scene of a program.
struct SceneEntry {
    std::string name;
    std::function<void(Scene&)> build;
    /// Decodes the scene's resources during a background load. Runs off the main thread; may be empty.
    std::function<void()> preload = nullptr;
};

using SceneList = std::vector<SceneEntry>;

/// A background load.
class SceneLoad {
public:
    /// The progress at which a load is ready and waits for `allowActivation`.
    static constexpr float Ready = 0.9F;

    bool allowActivation = true;

    float Progress() const { return progress; }
    /// The scene has been built, or there is no such scene, or the load was dropped.
    bool IsDone() const { return progress >= 1; }
    /// It will never be built.
    bool WasDropped() const { return dropped; }

private:
    friend class SceneLoader;

    const SceneEntry* entry = nullptr;
    bool additive = false;
    bool dropped = false;
    float progress = 0;
    std::future<void> decoding;
};

/// Changes scenes, always at the end of a frame. Asking for an unknown scene is logged as an error.
class SceneLoader : public Module<SceneLoader> {
public:
    /// With the scene's name, after its creation hooks and before its start hooks.
    static inline Event<const std::string&> OnSceneLoaded;

    /// Replaces the current scene, also by itself. Of several requests in a frame the last one holds.
    static void Load(std::string_view name);
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name, bool additive = false);
    /// Background loads that have not built their scene yet never will.
    static void DropBackgroundLoads();

    static const std::string& CurrentName() { return Current().currentName; }
    static const SceneList& Scenes() { return Current().scenes; }
    static bool Has(std::string_view name);
    /// Counts the scenes that have replaced the one before, so that a change can be noticed by comparison.
    static uint64_t Replacements() { return Current().replacements; }
    /// Whether a background load is still listed, so that another thread may be loading its resources.
    static bool LoadsInBackground() { return !Current().backgroundLoads.empty(); }

    /// When `repeatable`, a background load takes one frame however long its decoding takes.
    SceneLoader(SceneList scenes, bool repeatable);

    void ApplyPendingChanges();

private:
    const SceneEntry* Require(std::string_view name) const;
    bool IsDecoded(SceneLoad& load) const;
    void Open(const SceneEntry& entry, bool additive);

    SceneList scenes;
    bool repeatable;
    std::string currentName;
    uint64_t replacements = 0;
    const SceneEntry* requested = nullptr;
    std::vector<std::shared_ptr<SceneLoad>> backgroundLoads;
};

} // namespace zelmo
