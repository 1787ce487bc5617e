#pragma once

#include "engine/scene/Routine.h"
#include "server/tasks/ITask.h"

#include <thread>

namespace zelmo::Tasks {

/// Runs a list of tasks one after another, in one of four ways.
class TaskExecutor : public Tracked {
public:
    using TaskList = std::vector<std::shared_ptr<ITask>>;

    int TaskDelay = 0; ///< milliseconds after each task, except in a chained run
    bool StopOnTaskFailed = false;
    OnTaskComplete Listeners;
    TaskList Tasks;

    explicit TaskExecutor(TaskList tasks = {}) : Tasks(std::move(tasks)) {}

    void AddTask(std::shared_ptr<ITask> task) { Tasks.push_back(std::move(task)); }
    void ClearTasks() { Tasks.clear(); }
    int NumTasks() const { return static_cast<int>(Tasks.size()); }
    int NumTasksCompleted() const { return completed; }
    /// 0..1; 0 without tasks.
    float Progress() const;

    /// On the calling thread.
    void Execute();
    /// `Execute` on a worker thread, where the listeners are called too: neither they nor the tasks may touch
    /// the engine. Leave the executor alone until the end-of-list notice.
    void ExecuteThread();
    /// One task a frame, without an end-of-list notice. The executor must outlive the routine.
    Routine ExecuteYield();
    /// Chained: each task starts when the one before has reported its completion.
    void ExecuteAsync();

private:
    /// Runs, counts and announces a task, and says whether to go on.
    bool RunAt(int index);
    void StartNext();
    void ContinueChain(ITask* task);
    bool ShouldStopAfter(const ITask& task) const { return StopOnTaskFailed && !task.Success(); }

    int completed = 0;
    std::shared_ptr<ITask> inFlight;
    std::jthread worker; ///< last, so that it is joined before the rest goes
};

} // namespace zelmo::Tasks
