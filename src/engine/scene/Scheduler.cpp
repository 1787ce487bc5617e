/*
 * Runs coroutines and delayed calls on behalf of components. Starting a routine runs it up to its
 * first suspension; after that `RunFrame` and `RunAfterPhysicsStep` resume it once its wait is
 * over, and a routine that waits for another goes on when that one ends. `executing` is the
 * routine now running; the wait methods and `StartChild` dereference it, so call them only from
 * within a routine. Ended routines and spent calls are first marked, then swept from the lists by
 * `RunFrame`.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zelmo {
namespace {

bool IsTimed(Wait::Kind kind)
{
    return kind == Wait::Kind::GameTime || kind == Wait::Kind::RealTime;
}

double ReadClock(Wait::Kind kind)
{
    return kind == Wait::Kind::RealTime ? Time::Current().PreciseReal() : Time::Current().PreciseNow();
}

// A cancelled or spent call has a null owner, so it matches nothing.
bool Matches(const Scheduler::DelayedCall& call, const Component& owner, std::string_view name)
{
    return call.owner == &owner && (name.empty() || call.name == name);
}

} // namespace

RoutineHandle Scheduler::Start(Routine routine, Component& starter, std::string_view name)
{
    return Launch(std::move(routine), starter, name, nullptr);
}

RoutineHandle Scheduler::StartChild(Routine routine)
{
    return Launch(std::move(routine), *executing->owner, {}, executing);
}

RoutineHandle Scheduler::Launch(Routine routine, Component& starter, std::string_view name,
                                RoutineState* parent)
{
    Component& owner = routine.owner ? *routine.owner : starter;
    if (!owner.CanOwnRoutines())
        return {};

    const auto state = std::make_shared<RoutineState>();
    state->frame = std::exchange(routine.frame, nullptr);
    state->owner = &owner;
    state->name = name;
    // Only a child with the same owner is tied to its parent, whose release stops it. One with
    // another owner runs on.
    if (parent && parent->owner == &owner)
        parent->child = state;
    routines.push_back(state);
    // Must come before the first resume: a routine that ends during it is taken off this list by
    // `Release`.
    owner.routines.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void Scheduler::Stop(RoutineState& routine)
{
    if (routine.ended)
        return;
    routine.ended = true;
    // Waiters are not resumed from here; as frame waits they are picked up by `RunFrame`.
    for (const auto& waiter : std::exchange(routine.waiters, {}))
        waiter->wait = Wait::Kind::Frame;
    // A coroutine still on the call stack cannot be destroyed, so `Resume` releases it once it
    // suspends.
    if (!routine.executing)
        Release(routine);
}

void Scheduler::Release(RoutineState& routine)
{
    // Keeps the record alive while the owner's list lets go of it.
    const auto held = routine.shared_from_this();
    if (const auto child = routine.child.lock())
        Stop(*child);
    std::erase(routine.owner->routines, held);
    routine.condition = nullptr;
    std::exchange(routine.frame, nullptr).destroy();
}

void Scheduler::WaitFor(Wait::Kind kind, float seconds, std::function<bool()> condition)
{
    executing->wait = kind;
    executing->condition = std::move(condition);
    executing->waitingSince = kind == Wait::Kind::PhysicsStep ? physicsSteps : Time::Frame();
    // Counting from when the last wait was due keeps repeated waits from drifting: if one was due
    // at 1.00 and resumed at 1.03, a further 0.1 seconds end at 1.10, not 1.13.
    if (IsTimed(kind))
        executing->wakeTime = (wakeup && wakeup->clock == kind ? wakeup->time : ReadClock(kind)) + seconds;
}

// `other` must not have ended yet, since its waiters are taken just once, when it ends.
void Scheduler::WaitForEndOf(RoutineState& other)
{
    WaitFor(Wait::Kind::Routine, 0, nullptr);
    other.waiters.push_back(executing->shared_from_this());
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& routine)
{
    // Resumes nest, as a routine may start another, so the outer one is put back afterwards.
    RoutineState* outer = std::exchange(executing, routine.get());
    routine->executing = true;
    routine->frame.resume();
    routine->executing = false;
    executing = outer;

    if (!routine->ended && !routine->frame.done())
        return;
    routine->ended = true;
    Release(*routine);
    for (const auto& waiter : std::exchange(routine->waiters, {}))
        if (!waiter->ended)
            Resume(waiter);
}

bool Scheduler::IsDue(const RoutineState& routine) const
{
    if (routine.ended)
        return false;
    if (IsTimed(routine.wait))
        return ReadClock(routine.wait) + TimeTolerance >= routine.wakeTime;
    if (routine.wait == Wait::Kind::Frame)
        return Time::Frame() > routine.waitingSince;
    // Waits for a routine or a physics step are never due here; `Resume` and `RunAfterPhysicsStep`
    // end those.
    return routine.wait == Wait::Kind::Condition && routine.condition();
}

/// A long frame can span several short waits.
void Scheduler::ResumeWhileDue(const std::shared_ptr<RoutineState>& routine)
{
    while (IsDue(*routine)) {
        if (IsTimed(routine->wait))
            wakeup = Wakeup{routine->wait, routine->wakeTime};
        Resume(routine);
        wakeup.reset();
    }
}

void Scheduler::RunFrame()
{
    // A resumed routine may start others and so reallocate the list, hence the index and the
    // copied pointer.
    for (std::size_t index = 0; index < routines.size(); ++index)
        ResumeWhileDue(std::shared_ptr(routines[index]));
    std::erase_if(routines, [](const auto& routine) { return routine->ended; });
    RunDelayedCalls();
}

void Scheduler::RunAfterPhysicsStep()
{
    // Counting first lets waits begun before this step pass the test below, while those begun
    // during this loop hold until the next step.
    ++physicsSteps;
    for (std::size_t index = 0; index < routines.size(); ++index) {
        const RoutineState& routine = *routines[index];
        if (!routine.ended && routine.wait == Wait::Kind::PhysicsStep && routine.waitingSince < physicsSteps)
            Resume(std::shared_ptr(routines[index]));
    }
}

void Scheduler::Schedule(DelayedCall call)
{
    calls.push_back(std::make_shared<DelayedCall>(std::move(call)));
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name)
{
    // Only marks the calls, because an action may cancel while `RunDelayedCalls` is walking the
    // list.
    for (const auto& call : calls)
        if (Matches(*call, owner, name))
            call->owner = nullptr;
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const
{
    return std::ranges::any_of(calls, [&](const auto& call) { return Matches(*call, owner, name); });
}

void Scheduler::RunDelayedCalls()
{
    const double now = Time::Current().PreciseNow();
    // Calls scheduled by an action wait for the next frame.
    const std::size_t scheduledBefore = calls.size();
    for (std::size_t index = 0; index < scheduledBefore; ++index) {
        DelayedCall& call = *calls[index];
        if (!call.owner || now + TimeTolerance < call.dueTime)
            continue;
        // Updated before the action, which may then schedule or cancel under the same name. A
        // repeating call runs at most once a frame: with interval 0.1, due at 1.0 and run at 1.25,
        // it is next due at 1.1 and runs again in the following frame.
        if (call.interval > 0)
            call.dueTime += call.interval;
        else
            call.owner = nullptr;
        call.action();
    }
    std::erase_if(calls, [](const auto& call) { return !call->owner; });
}

} // namespace zelmo
