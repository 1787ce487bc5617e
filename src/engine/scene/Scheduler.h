#pragma once

#include "engine/scene/Module.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmo {

/// The scheduler's record of one started routine.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::coroutine_handle<> frame;
    Component* owner = nullptr; ///< outlives the routine
    std::string name;

    Wait::Kind wait = Wait::Kind::Frame;
    std::int64_t waitingSince = 0; ///< the frame or physics step in which the wait began
    double wakeTime = 0;
    std::function<bool()> condition;

    std::vector<std::shared_ptr<RoutineState>> waiters;
    std::weak_ptr<RoutineState> child;
    bool executing = false;
    bool ended = false;
};

/// Resumes routines and makes delayed calls. Game code reaches it through `Component`.
class Scheduler : public Module<Scheduler> {
public:
    struct DelayedCall {
        Ref<Component> owner;
        std::string name;
        std::function<void()> action;
        double dueTime = 0;
        float interval = 0; ///< 0 for a single call
    };

    RoutineHandle Start(Routine routine, Component& starter, std::string_view name);
    RoutineHandle StartChild(Routine routine);
    void Stop(RoutineState& routine);

    /// Suspend the routine that is executing.
    void WaitFor(Wait::Kind kind, float seconds, std::function<bool()> condition);
    void WaitForEndOf(RoutineState& other);

    void Schedule(DelayedCall call);
    /// An empty name stands for all of the owner's calls.
    void CancelCalls(const Component& owner, std::string_view name);
    bool HasCall(const Component& owner, std::string_view name) const;

    void RunFrame();
    void RunAfterPhysicsStep();

private:
    /// The moment at which the timed wait that is being resumed was due.
    struct Wakeup {
        Wait::Kind clock;
        double time;
    };

    RoutineHandle Launch(Routine routine, Component& starter, std::string_view name, RoutineState* parent);
    bool IsDue(const RoutineState& routine) const;
    void ResumeWhileDue(const std::shared_ptr<RoutineState>& routine);
    void Resume(const std::shared_ptr<RoutineState>& routine);
    void Release(RoutineState& routine);
    void RunDelayedCalls();

    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<std::shared_ptr<DelayedCall>> calls;
    RoutineState* executing = nullptr;
    std::optional<Wakeup> wakeup;
    std::int64_t physicsSteps = 0;
};

} // namespace zelmo
