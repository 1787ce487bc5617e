#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/Module.h"
#include "engine/scene/SceneLoader.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace zelmo {

enum class Display {
    None,      ///< nothing is drawn unless a screenshot is asked for
    Offscreen, ///< every frame is drawn, but not shown
    Window,
};

struct EngineOptions {
    SceneList scenes; ///< the first one opens
    std::filesystem::path dataFolder;
    std::string title = "Zelmo";
    Display display = Display::None;
    Orientation orientation = Orientation::Landscape;
    std::uint64_t seed = 1;
    /// Frames are stepped by the caller, and the same input must give the same run.
    bool repeatable = true;
};

/// One run of the app: owns the engine's modules and steps them. Destroying it quits in order.
class Engine : public Module<Engine> {
public:
    /// Opens the first scene and runs its start hooks.
    explicit Engine(EngineOptions options);
    ~Engine();

    /// Runs one frame that stands for so much real time.
    void Step(double realSeconds);

    /// Asks for the app to close after this frame.
    static void Quit() { Current().quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

private:
    struct Modules;

    void StepPhysics();
    void FinishFrame();

    std::unique_ptr<Modules> modules;
    bool quitRequested = false;
};

} // namespace zelmo
