#include "engine/Engine.h"

#include "engine/scene/PerRun.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

namespace zelmo {
namespace {

int runNumber = 0;

std::optional<Time::WallTime> WallStart(const EngineOptions& options)
{
    using namespace std::chrono;
    constexpr auto FixedStart = sys_days(2026y / January / 15) + 14h + 30min;
    return options.repeatable ? std::optional<Time::WallTime>(FixedStart) : std::nullopt;
}

} // namespace

int RunNumber()
{
    return runNumber;
}

/// Built from the top and destroyed from the bottom, so the scene's objects go while all else is there.
struct Engine::Modules {
    explicit Modules(EngineOptions given) : options(std::move(given)) {}

    EngineOptions options;
    Time time{WallStart(options)};
    Random random{options.seed};
    Screen screen{options.orientation};

    Scheduler scheduler;

    SceneLoader loader{options.scenes, options.repeatable};
    Scene scene{Scene::Kind::Live};
};

Engine::Engine(EngineOptions options)
{
    ++runNumber;
    modules = std::make_unique<Modules>(std::move(options));
    if (!SceneLoader::Scenes().empty())
        SceneLoader::Load(SceneLoader::Scenes().front().name);
    FinishFrame();
}

Engine::~Engine()
{
    modules->scene.Broadcast(&Component::OnQuit);
    modules->scene.DestroyEverything();
}

void Engine::Step(double realSeconds)
{
    Modules& run = *modules;
    run.time.BeginFrame(realSeconds);

    run.scene.RunPendingStarts();
    while (run.time.NextPhysicsStep())
        StepPhysics();

    run.scene.RunStep(&Component::OnUpdate);
    run.scheduler.RunFrame();

    run.scene.RunStep(&Component::OnLateUpdate);
    FinishFrame();
}

void Engine::StepPhysics()
{
    modules->scene.RunStep(&Component::OnPhysicsStep);
    modules->scheduler.RunAfterPhysicsStep();
}

/// A new scene starts before it is first drawn, so that nobody sees it half set up.
void Engine::FinishFrame()
{
    modules->scene.DestroyDoomed();
    modules->loader.ApplyPendingChanges();
    modules->scene.RunPendingStarts();
}

} // namespace zelmo
