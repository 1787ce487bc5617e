#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/Sheet.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Device.h"
#include "engine/platform/DeviceEvents.h"
#include "engine/platform/Files.h"
#include "engine/platform/Keyring.h"
#include "engine/platform/Links.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowShape.h"
#include "engine/platform/backend/DisplayLoss.h"
#include "engine/platform/backend/FramePacer.h"
#include "engine/platform/backend/SecretStore.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/tween/backend/TweenPlayer.h"
#include "engine/ui/backend/UiInput.h"

namespace zelmo {
namespace {

int runNumber = 0;

std::optional<Time::WallTime> WallStart(const EngineOptions& options)
{
    using namespace std::chrono;
    constexpr auto FixedStart = sys_days(2026y / January / 15) + 14h + 30min;
    return options.repeatable ? std::optional<Time::WallTime>(FixedStart) : std::nullopt;
}

std::shared_ptr<SecretStore> SecretStoreFor(const EngineOptions& options)
{
    if (options.secretStore || options.display != Display::Window)
        return options.secretStore;
    return OpenSystemSecretStore((Files::DataFolder() / "").lexically_normal());
}

void SetUpDevice(const EngineOptions& options)
{
    if (!options.language.empty() || options.repeatable)
        Device::Description().language = options.language.empty() ? "English" : options.language;
    if (!options.link.empty())
        Links::Receive(options.link);
}

/// Gives the system back what the allocator keeps of the memory that was freed before it went. Not once the
/// display has gone from under the window: the window and the driver are then left as they are, and the
/// process is about to end.
struct GiveBackWhenGone {
    GiveBackWhenGone() = default;
    GiveBackWhenGone(const GiveBackWhenGone&) = delete;
    GiveBackWhenGone& operator=(const GiveBackWhenGone&) = delete;
    ~GiveBackWhenGone()
    {
        if (!DisplayLoss::Happened())
            Memory::GiveBackFreed();
    }
};

} // namespace

int RunNumber()
{
    return runNumber;
}

/// Built from the top and destroyed from the bottom, so the scene's objects go while all else is there.
struct Engine::Modules {
    explicit Modules(EngineOptions given) : options(std::move(given)) {}

    GiveBackWhenGone giveBack; ///< last to go, after everything that the engine held
    EngineOptions options;
    Time time{WallStart(options)};
    Random random{options.seed};
    Screen screen{options.orientation};

    Files files{options.dataFolder};
    BackgroundWriter writer;
    Keyring keyring{SecretStoreFor(options)};
    Device device;
    Clipboard clipboard;
    Links links;
    Http http;
    Audio audio{options.display == Display::Window};
    Gestures gestures;
    Input input;
    UiInput ui;
    std::unique_ptr<Window> window;
    std::unique_ptr<Graphics> graphics;

    Scheduler scheduler;
    TweenPlayer tweens;
    Physics physics;

    SceneLoader loader{options.scenes, options.repeatable};
    Scene scene{Scene::Kind::Live};
};

/// The window of a run without a display, which only its size and shape stand for.
struct Engine::UnseenWindow {
    Vec2 pixels;
    WindowShape shape{Screen::GetOrientation()};
};

Engine::Engine(EngineOptions options)
{
    // The scenes of an engine that has gone may have been kept by whoever started it, and with them the
    // prototypes of a game's templates and the sheets that these show: about a page of freed memory held
    // for each of a game's 480 sprites, until a scene change of the next engine let go of them. They go
    // before this engine allocates anything.
    Sheet::ReleaseAllUnused();
    ++runNumber;
    modules = std::make_unique<Modules>(std::move(options));
    SetUpDevice(modules->options);
    if (modules->options.display != Display::None && !OpenDisplay())
        Quit();
    else if (!SceneLoader::Scenes().empty())
        SceneLoader::Load(SceneLoader::Scenes().front().name);
    FinishFrame();
    if (modules->graphics)
        modules->graphics->PrepareFirstFrame();
    running = true;
}

Engine::~Engine()
{
    running = false;
    modules->scene.Broadcast(&Component::OnQuit);
    modules->scene.DestroyEverything();
}

void Engine::QuitWithoutDisplay()
{
    if (!std::exchange(running, false))
        return;
    modules->scene.Broadcast(&Component::OnQuit);
    modules->scene.DestroyEverything();
    BackgroundWriter::Drain();
}

void Engine::Step(double realSeconds)
{
    Modules& run = *modules;
    run.time.BeginFrame(realSeconds);
    if (run.window)
        run.window->PollEvents(Input::TextEntry().has_value());
    HandDeviceEventsOn();
    run.input.BeginFrame();
    run.http.Poll();

    run.scene.RunPendingStarts();
    while (run.time.NextPhysicsStep())
        StepPhysics();
    run.physics.Interpolate(run.time.PhysicsFraction());

    run.scene.RunStep(&Component::OnUpdate, &FrequentHooks::update);
    run.scheduler.RunFrame();
    run.tweens.RunFrame();

    run.scene.RunStep(&Component::OnLateUpdate, &FrequentHooks::lateUpdate);
    FinishFrame();
    run.audio.EndFrame(hasFocus);
    if (run.options.display != Display::None)
        Draw();
    else if (unseenWindow)
        FollowUnseenWindow();
}

int Engine::Run()
{
    FramePacer pacer;
    while (!quitRequested)
        Step(pacer.WaitForFrame(targetFrameRate));
    const bool displayFailed = modules->options.display != Display::None && !modules->window;
    return displayFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

Bitmap Engine::Capture()
{
    return modules->graphics || OpenDisplay() ? modules->graphics->Capture() : Bitmap();
}

void Engine::ResizeWindow(Vec2 pixels)
{
    if (!unseenWindow)
        unseenWindow = std::make_unique<UnseenWindow>();
    unseenWindow->pixels = pixels;
}

void Engine::FollowUnseenWindow()
{
    if (const std::optional<Vec2> turned = unseenWindow->shape.Turn(unseenWindow->pixels))
        unseenWindow->pixels = glm::round(*turned);
    WindowShape::Fit(unseenWindow->pixels);
}

namespace {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

} // namespace

/// Input goes to `Input`, which delivers it at the start of the frame; the rest is done at once, in order.
void Engine::HandDeviceEventsOn()
{
    const Overloaded handle{
        [](device::FingerDown& down) { Input::FingerDown(down.finger, down.position); },
        [](device::FingerMove& move) { Input::FingerMove(move.finger, move.position); },
        [](device::FingerUp& up) { Input::FingerUp(up.finger, up.position); },
        [](device::Wheel& wheel) { Input::Wheel(wheel.notches); },
        [](device::KeyDown& down) { Input::KeyDown(down.press); },
        [](device::KeyUp& up) { Input::KeyUp(up.key); },
        [](device::Text& text) { Input::Text(std::move(text.text)); },
        [this](device::Focus& focus) { SetFocus(focus.gained); },
        [](device::QuitAsked&) { Quit(); },
        [](device::Link& link) { Links::Receive(std::move(link.text)); },
    };
    for (device::Event& event : device::TakeAll())
        std::visit(handle, event);
}

void Engine::SetFocus(bool focused)
{
    if (std::exchange(hasFocus, focused) == focused)
        return;
    if (!focused)
        Input::CancelAll();
    modules->scene.Broadcast(&Component::OnFocusChanged, focused);
}

void Engine::StepPhysics()
{
    modules->physics.BeginStep();
    modules->scene.RunStep(&Component::OnPhysicsStep, &FrequentHooks::physicsStep);
    modules->physics.Solve();
    modules->scheduler.RunAfterPhysicsStep();
}

/// A new scene starts before it is first drawn, so that nobody sees it half set up.
void Engine::FinishFrame()
{
    modules->scene.DestroyDoomed();
    modules->loader.ApplyPendingChanges();
    modules->scene.RunPendingStarts();
}

bool Engine::OpenDisplay()
{
    const bool onScreen = modules->options.display == Display::Window;
    modules->window = Window::Open(onScreen ? Window::Kind::OnScreen : Window::Kind::Offscreen,
                                   modules->options.title, [this] { QuitWithoutDisplay(); });
    if (modules->window)
        modules->graphics = std::make_unique<Graphics>();
    return modules->window != nullptr;
}

void Engine::Draw()
{
    Window* window = modules->window.get();
    if (!window || !window->CanDraw())
        return;
    modules->graphics->DrawFrame(window->PlacePicture());
    window->Present();
}

} // namespace zelmo
