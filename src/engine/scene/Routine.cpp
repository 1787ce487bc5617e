/*
 * Connects `co_await` with the scheduler: awaiting a handle, a routine or a `Wait` passes the
 * request to the current `Scheduler`. The coroutine handles go unused, as the scheduler is told
 * only what to wait for.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"

#include <exception>

namespace zelmo {

bool RoutineHandle::IsRunning() const
{
    return state && !state->ended;
}

void RoutineHandle::Stop() const
{
    if (IsRunning())
        Scheduler::Current().Stop(*state);
}

void RoutineHandle::await_suspend(std::coroutine_handle<>) const
{
    Scheduler::Current().WaitForEndOf(*state);
}

void Routine::promise_type::unhandled_exception()
{
    // Throwing the current exception again is what gives access to its message.
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Fatal("A routine failed: {}", error.what());
    }
}

Routine::~Routine()
{
    if (frame)
        frame.destroy();
}

RoutineHandle Routine::operator co_await() &&
{
    // Awaiting uses the routine up: it is moved into the scheduler as a child.
    return Scheduler::Current().StartChild(std::move(*this));
}

void Wait::await_suspend(std::coroutine_handle<>)
{
    Scheduler::Current().WaitFor(kind, seconds, std::move(condition));
}

Wait NextFrame()
{
    return Wait(Wait::Kind::Frame);
}

Wait Seconds(float seconds)
{
    // Zero or less still waits for one frame, so a loop around it cannot spin within a single
    // frame.
    return seconds > 0 ? Wait(Wait::Kind::GameTime, seconds) : NextFrame();
}

Wait RealSeconds(float seconds)
{
    return seconds > 0 ? Wait(Wait::Kind::RealTime, seconds) : NextFrame();
}

Wait PhysicsStep()
{
    return Wait(Wait::Kind::PhysicsStep);
}

} // namespace zelmo
