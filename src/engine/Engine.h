#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/Module.h"
#include "engine/scene/SceneLoader.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace zelmo {

struct Bitmap;
class SecretStore;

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
    std::string link;     ///< the one that the app was started with, if any
    std::string language; ///< in place of the system's: "Arabic". A repeatable run has "English" by default.
    /// In place of the system's keyring, which only a run in a window uses.
    std::shared_ptr<SecretStore> secretStore;
};

/// One run of the app: owns the engine's modules and steps them. Destroying it quits in order.
class Engine : public Module<Engine> {
public:
    /// Opens the first scene and runs its start hooks.
    explicit Engine(EngineOptions options);
    ~Engine();

    /// Runs one frame that stands for so much real time.
    void Step(double realSeconds);

    /// Runs frames in real time until the app is asked to close, and returns the program's exit status.
    int Run();
    /// The most frames a second that `Run` makes.
    static void SetTargetFrameRate(int framesPerSecond) { Current().targetFrameRate = framesPerSecond; }

    /// The picture as it is now. It is empty, after an error in the log, where nothing can be drawn.
    Bitmap Capture();

    /// For a run without a display: the window that would show it is resized to so many pixels, as by a
    /// person who drags its corner. From the end of the frame on, the picture follows it as it would in a
    /// window, also when the orientation turns.
    void ResizeWindow(Vec2 pixels);

    /// Without focus the app is in the background: it runs on, but untouched and unheard.
    void SetFocus(bool focused);
    static bool HasFocus() { return Current().hasFocus; }

    /// Asks for the app to close after this frame.
    static void Quit() { Current().quitRequested = true; }
    /// Does what a quit does, short of closing the window, whose display has gone away, unless the engine is
    /// being made or destroyed. The caller ends the process.
    void QuitWithoutDisplay();
    bool QuitRequested() const { return quitRequested; }

private:
    struct Modules;
    struct UnseenWindow;

    void HandDeviceEventsOn();
    void StepPhysics();
    void FinishFrame();
    bool OpenDisplay();
    void Draw();
    void FollowUnseenWindow();

    std::unique_ptr<Modules> modules;
    std::unique_ptr<UnseenWindow> unseenWindow;
    bool quitRequested = false;
    bool running = false; ///< from the end of the constructor to the start of the destructor
    bool hasFocus = true;
    int targetFrameRate = 60;
};

} // namespace zelmo
