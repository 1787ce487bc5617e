#include "server/tasks/TaskExecutor.h"

#include "engine/platform/Log.h"

namespace zelmo::Tasks {
namespace {

constexpr float MillisecondsPerSecond = 1000;

bool RunsWithoutError(ITask& task)
{
    try {
        return task.Run();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

float TaskExecutor::Progress() const
{
    return Tasks.empty() ? 0 : static_cast<float>(completed) / static_cast<float>(NumTasks());
}

void TaskExecutor::Execute()
{
    Log::Info("Execute()");
    if (Tasks.empty())
        return;

    for (int index = 0; index < NumTasks() && RunAt(index); ++index)
        std::this_thread::sleep_for(std::chrono::milliseconds(TaskDelay));
    Listeners(nullptr);
}

void TaskExecutor::ExecuteThread()
{
    Log::Info("ExecuteThread()");
    if (Tasks.empty())
        return;

    worker = std::jthread([this] {
        Log::Info("Execute() in context: ");
        Execute();
    });
}

Routine TaskExecutor::ExecuteYield()
{
    Log::Info("ExecuteYield()");
    for (int index = 0; index < NumTasks(); ++index) {
        if (!RunAt(index))
            co_return;
        co_await Seconds(static_cast<float>(std::max(TaskDelay, 0)) / MillisecondsPerSecond);
    }
    co_await NextFrame();
}

void TaskExecutor::ExecuteAsync()
{
    Log::Info("ExecuteAsync()");
    completed = 0;
    StartNext();
}

bool TaskExecutor::RunAt(int index)
{
    // Held here, because a listener may clear the list.
    const auto task = Tasks[index];
    if (RunsWithoutError(*task))
        ++completed;
    Listeners(task.get());
    return !ShouldStopAfter(*task);
}

void TaskExecutor::StartNext()
{
    if (inFlight || completed >= NumTasks())
        return;

    const auto task = Tasks[completed];
    inFlight = task;
    task->Listeners.Add(*this, &TaskExecutor::ContinueChain);
    try {
        task->Run();
    } catch (const std::exception& error) {
        Log::Error("TaskExecutor:StartNext: {}", error.what());
        task->Listeners.Remove(*this);
        inFlight.reset();
    }
}

void TaskExecutor::ContinueChain(ITask* task)
{
    const auto keptAlive = std::exchange(inFlight, nullptr);
    task->Listeners.Remove(*this);
    ++completed;
    Listeners(task);
    if (ShouldStopAfter(*task))
        return;

    if (completed < NumTasks())
        StartNext();
    else
        Listeners(nullptr);
}

} // namespace zelmo::Tasks
