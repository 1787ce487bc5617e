/*
 * Drives the engine frame by frame. Input calls queue their event and then call Step, and Run and
 * Until also advance through it, so each frame first gives open requests a chance to finish.
 * Restart builds a new engine on the same data folder and secret store.
 */
#include "support/Phone.h"

#include "engine/input/Input.h"
#include "engine/net/Http.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded: once it is gone, the leak check takes its caches for leaks.
extern "C" int dlclose(void*)
{
    // Zero means success, so callers carry on as if the library were closed.
    return 0;
}
#endif

namespace zelmo {

Phone::Phone(Builder builder, Orientation orientation)
    : Phone(EngineOptions{.scenes = {{"Test", std::move(builder)}}, .orientation = orientation})
{
}

Phone::Phone(EngineOptions options) : options(std::move(options))
{
    Restart();
}

Phone::~Phone() = default;

void Phone::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        WaitForHttp();
        const auto start = std::chrono::steady_clock::now();
        engine->Step(frameSeconds);
        if (onFrameDone)
            onFrameDone(start);
    }
}

// The first wait lasts up to httpPatience while the clocks stand still. If it runs out, later
// frames wait one frame's time at most, 17 ms for 1/60 s rounded up, until no request is pending
// and the patience is restored.
void Phone::WaitForHttp()
{
    if (Http::Pending() == 0)
        serverIsSlow = false;
    else if (serverIsSlow)
        Http::Wait(std::chrono::ceil<std::chrono::milliseconds>(Duration(frameSeconds)));
    else
        serverIsSlow = !Http::Wait(httpPatience);
}

void Phone::Run(Duration duration)
{
    // Rounds to whole frames: 0.25 s at 1/60 s makes 15, and less than half a frame makes none.
    Step(static_cast<int>(std::lround(duration.count() / frameSeconds)));
}

bool Phone::Until(const std::function<bool()>& condition, Duration limit)
{
    // The condition is tested before the first step and after each one, so a limit of zero still
    // tests it once.
    for (auto frames = std::lround(limit.count() / frameSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

bool Phone::UntilScene(std::string_view name, Duration limit)
{
    return Until([&] { return SceneLoader::CurrentName() == name; }, limit);
}

void Phone::Press(Vec2 position, int finger)
{
    fingers[finger] = position;
    Input::FingerDown(finger, position);
    Step();
}

void Phone::MoveTo(Vec2 position, Duration duration, int finger)
{
    // Throws if the finger is not down. The new position is stored at once, so that Release lifts
    // the finger there.
    const Vec2 start = std::exchange(fingers.at(finger), position);
    const long frames = std::max(1L, std::lround(duration.count() / frameSeconds));
    // Counts down to zero so that the last move lands exactly on the target. For 100 ms the share
    // left runs 5/6, 4/6 and so on to 0.
    for (long left = frames - 1; left >= 0; --left) {
        Input::FingerMove(finger,
                          Lerp(position, start, static_cast<float>(left) / static_cast<float>(frames)));
        Step();
    }
}

void Phone::Release(int finger)
{
    Input::FingerUp(finger, fingers.at(finger));
    fingers.erase(finger);
    Step();
}

void Phone::TapAt(Vec2 position)
{
    Press(position);
    Release();
}

void Phone::Drag(Vec2 from, Vec2 to, Duration duration)
{
    Press(from);
    MoveTo(to, duration);
    Release();
}

void Phone::Wheel(Vec2 position, float notches)
{
    // The wheel event carries no position, so the pointer must be moved there first.
    Input::FingerMove(Input::PointerFinger, position);
    Input::Wheel(notches);
    Step();
}

void Phone::Type(std::string text)
{
    Input::Text(std::move(text));
    Step();
}

void Phone::PressKey(KeyPress press)
{
    Input::KeyDown(press);
    Input::KeyUp(press.key);
    Step();
}

void Phone::SetFocus(bool focused)
{
    engine->SetFocus(focused);
    Step();
}

void Phone::ResizeWindow(Vec2 pixels)
{
    engine->ResizeWindow(pixels);
    Step();
}

void Phone::Quit()
{
    engine.reset();
}

void Phone::Restart()
{
    // The old engine must be gone before the new one opens the same folder; assigning alone would
    // build the new one first.
    Quit();
    options.dataFolder = DataFolder();
    options.secretStore = secretStore;
    engine = std::make_unique<Engine>(options);
}

SceneObject& Phone::Object(std::string_view path) const
{
    if (SceneObject* object = Scene::Find(path))
        return *object;
    throw std::runtime_error(fmt::format("No object \"{}\" in \"{}\"", path, SceneLoader::CurrentName()));
}

bool Phone::Shows(std::string_view path) const
{
    const SceneObject* object = Scene::Find(path);
    return object && object->IsActive();
}

} // namespace zelmo
