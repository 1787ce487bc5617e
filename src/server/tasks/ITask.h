#pragma once

#include "engine/scene/Event.h"

namespace zelmo::Tasks {

class ITask;

/// Raised with a task that has completed. An executor also raises it with null when its whole list has.
using OnTaskComplete = Event<ITask*>;

/// A piece of work for a `TaskExecutor`.
class ITask {
public:
    OnTaskComplete Listeners;

    virtual ~ITask() = default;

    virtual void Reset() = 0;
    /// Whether the task ran or started. It may complete later.
    virtual bool Run() = 0;
    virtual bool Success() const = 0;
};

/// Marks a task that tries again by itself.
class IRetriable {};

} // namespace zelmo::Tasks
