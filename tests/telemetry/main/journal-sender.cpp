/// A player for the kill tests to kill: `journal-sender SETTINGS DATA_FOLDER MODE [SEED]`.
///
/// - "play": opens a game session and queues level messages in real time, closing a batch now and then, as
///   scene changes do. It prints the session's id and each message's number once the message is queued.
/// - "background": queues 30 messages, goes to the background, prints "background" and is killed at once.
/// - "window": the same in a window, with a change of the saved record that is not saved yet; it prints
///   "window" and runs on until it is asked to quit or loses its display.
/// - "deliver": sends what earlier runs left, and quits once nothing waits.

#include "app/DirectStart.h"
#include "core/save/GameDataManager.h"
#include "core/services/GameInfo.h"
#include "engine/Engine.h"
#include "engine/scene/Random.h"
#include "telemetry/Logger.h"
#include "telemetry/messages/DefenceEvents.h"
#include "telemetry/messages/GameEvents.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string_view>
#include <thread>

#include <unistd.h>

namespace zelmo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto MessageInterval = std::chrono::milliseconds(25);
/// One message in so many closes the batch early, as a scene change or a level's end does.
constexpr int EarlyCloseChance = 300;

/// Steps the engine by the real time since the last step.
class RealTimeStepper {
public:
    explicit RealTimeStepper(Engine& engine) : engine(engine) {}

    void Step()
    {
        const auto now = Clock::now();
        engine.Step(std::chrono::duration<double>(now - last).count());
        last = now;
    }

private:
    Engine& engine;
    Clock::time_point last = Clock::now();
};

LevelValues LevelAt(int number)
{
    const float time = static_cast<float>(number) * 0.1F;
    return {time, time, "Level_01", 3, 1, time};
}

void Print(std::string_view line)
{
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

void Play(Engine& engine, std::uint64_t seed)
{
    RealTimeStepper stepper(engine);
    Logger& logger = *Lookup<Logger>();
    RandomStream chance(seed);
    for (int number = 0;; ++number) {
        if (number % 40 == 39)
            logger.QueueMessage(LevelEvent_LevelEnd(LevelAt(number), number, "success"));
        else
            logger.QueueMessage(LevelEvent_Open(LevelAt(number)));
        const LoggerSession& session = *logger.ActiveSession();
        Print(fmt::format("{} {}", session.SessionHash, session.MessageCount()));
        if (chance.Integer(0, EarlyCloseChance - 1) == 0)
            logger.forceBatch();
        std::this_thread::sleep_for(MessageInterval);
        stepper.Step();
    }
}

void QueueThirty()
{
    Logger& logger = *Lookup<Logger>();
    for (int number = 0; number < 30; ++number)
        logger.QueueMessage(LevelEvent_Open(LevelAt(number)));
    Print(fmt::format("{} {}", logger.ActiveSession()->SessionHash, logger.ActiveSession()->MessageCount()));
}

/// As a phone does to an app in the background: without a word, the moment the app has gone there.
void GoToTheBackground(Engine& engine)
{
    QueueThirty();
    engine.SetFocus(false);
    Print("background");
    kill(getpid(), SIGKILL);
}

void PlayInAWindow(Engine& engine)
{
    QueueThirty();
    Lookup<GameDataManager>()->Data().musicEnabled = false;
    Print("window");
    RealTimeStepper stepper(engine);
    while (!engine.QuitRequested()) {
        std::this_thread::sleep_for(MessageInterval);
        stepper.Step();
    }
}

/// Fails when posts still wait after a minute.
bool Deliver(Engine& engine)
{
    RealTimeStepper stepper(engine);
    const Logger& logger = *Lookup<Logger>();
    const auto begin = Clock::now();
    // The stored posts are sent a second after the start.
    while (Clock::now() - begin < std::chrono::seconds(2) || logger.queuedBatchPostsCount() > 0) {
        if (Clock::now() - begin > std::chrono::minutes(1))
            return false;
        std::this_thread::sleep_for(MessageInterval);
        stepper.Step();
    }
    return true;
}

} // namespace
} // namespace zelmo

int main(int argc, char** argv)
{
    using namespace zelmo;
    if (argc < 4)
        return EXIT_FAILURE;
    const std::string_view mode = argv[3];
    Settings::Use(Settings::Load(argv[1]).value());
    const bool plays = mode != "deliver";
    const int game = plays ? GameInfo::GAME_DF : GameInfo::GAME_NONE;
    Engine engine({.scenes = WithDirectStart({{"Play", [](Scene&) {}}}, "Play", game),
                   .dataFolder = argv[2],
                   .display = mode == "window" ? Display::Window : Display::None,
                   .repeatable = false});
    Logger& logger = *Lookup<Logger>();
    while (plays && !logger.ActiveSession())
        engine.Step(0.001);

    if (mode == "play")
        Play(engine, argc > 4 ? std::stoull(argv[4]) : 1);
    else if (mode == "background")
        GoToTheBackground(engine);
    else if (mode == "window")
        return PlayInAWindow(engine), EXIT_SUCCESS;
    return Deliver(engine) ? EXIT_SUCCESS : EXIT_FAILURE;
}
