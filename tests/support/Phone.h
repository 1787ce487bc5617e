#pragma once

#include "engine/Engine.h"
#include "engine/draw/Bitmap.h"
#include "engine/input/Key.h"
#include "engine/platform/backend/SecretStore.h"
#include "engine/scene/Scene.h"
#include "support/LogWatcher.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace zelmo {

using namespace std::chrono_literals;

/// Runs scenes as a phone would, but without a display, on stepped clocks and in a temporary data folder.
/// It can own event subscriptions: `button.OnClick.Add(phone, [&] { ++clicks; })`.
class Phone : public Tracked {
public:
    using Duration = std::chrono::duration<double>;
    using Builder = std::function<void(Scene&)>;

    LogWatcher log;
    double frameSeconds = 1.0 / 60;
    /// The keyring of the next start. It outlasts restarts; null is a phone without one.
    std::shared_ptr<SecretStore> secretStore = std::make_shared<MemorySecretStore>();
    /// How long the clocks stand still for a request to be answered. After that, frames take their real
    /// time until no request is left, so a server that holds its answer back looks slow.
    std::chrono::milliseconds httpPatience = 2s;
    /// Called after each frame of the engine with the moment it began, so that a benchmark can time frames
    /// without the wait for a request.
    std::function<void(std::chrono::steady_clock::time_point)> onFrameDone;

    /// Opens one scene, named "Test". Its start hooks have run on return, but no frame has.
    explicit Phone(
        Builder builder = [](Scene&) {}, Orientation orientation = Orientation::Landscape);
    /// The data folder is filled in.
    explicit Phone(EngineOptions options);
    ~Phone() override;

    void Step(int frames = 1);
    /// Steps frames for so much real time.
    void Run(Duration duration);
    /// Steps frames until the condition holds, and says whether it did within the limit.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, Duration limit = 10s);
    [[nodiscard]] bool UntilScene(std::string_view name, Duration limit = 10s);

    /// Touches and keys go through the real input path. Positions are pixels from the bottom left. Each call
    /// steps the frames that it takes, at least one.
    void Press(Vec2 position, int finger = 0);
    /// Moves a finger that is down, in a straight line at constant speed.
    void MoveTo(Vec2 position, Duration duration = 100ms, int finger = 0);
    void Release(int finger = 0);
    void TapAt(Vec2 position);
    /// Lets go while still moving, so a quick drag is a swipe.
    void Drag(Vec2 from, Vec2 to, Duration duration = 200ms);
    void Wheel(Vec2 position, float notches);
    void Type(std::string text);
    void PressKey(KeyPress press);
    void PressKey(Key key) { PressKey(KeyPress{key}); }
    void Back() { PressKey(Key::Back); }
    /// Sends the app to the background, or brings it back.
    void SetFocus(bool focused);
    /// Resizes the window that shows the phone's screen to so many pixels, as a person who drags its corner.
    /// The picture takes its new size at the end of the frame, letterboxed.
    void ResizeWindow(Vec2 pixels);

    /// Taps a widget, or an object in the world. A widget is first scrolled into view. It throws, which fails
    /// the test, when the target is inactive, off the screen or covered.
    void Tap(std::string_view path) { Tap(Object(path)); }
    void Tap(SceneObject& target);
    /// Drags the scroll views around a widget until its middle shows.
    void ScrollTo(std::string_view path) { ScrollTo(Object(path)); }
    void ScrollTo(SceneObject& target);
    /// Taps a text field and types over what it holds.
    void Fill(std::string_view path, std::string text);
    /// What a text field shows, or the first text on or below the object.
    std::string TextOf(std::string_view path) const;
    /// The paths of the texts on active objects that stick out of their boxes, on the screen or in the world.
    std::vector<std::string> OverflowingTexts() const;
    /// The paths of the texts on active objects of the screen that are drawn smaller than so many units of
    /// their canvas, after shrinking to fit.
    std::vector<std::string> ShrunkTexts(float least) const;

    /// Closes the app in order; the data folder stays.
    void Quit();
    /// Quits if need be and starts the app again.
    void Restart();

    /// As `Scene::Find`, but it throws, which fails the test, when there is no such object.
    SceneObject& Object(std::string_view path) const;

    template <class T>
    T& Get(std::string_view path) const
    {
        if (T* component = Object(path).Get<T>())
            return *component;
        throw std::runtime_error(fmt::format("\"{}\" has no {}", path, typeid(T).name()));
    }

    /// Whether there is such an object and it is active.
    bool Shows(std::string_view path) const;

    /// Draws the screen as it is now: `phone.Screenshot().SavePng("level.png")`.
    Bitmap Screenshot() { return engine->Capture(); }

    const std::filesystem::path& DataFolder() const { return dataFolder.Path(); }

protected:
    /// For a subclass that has more to set up before it calls `Restart`.
    struct SwitchedOff {};
    explicit Phone(SwitchedOff) {}

    EngineOptions options;

private:
    void WaitForHttp();

    std::map<int, Vec2> fingers; ///< those that are down
    bool serverIsSlow = false;
    TemporaryFolder dataFolder;
    std::unique_ptr<Engine> engine;
};

} // namespace zelmo
