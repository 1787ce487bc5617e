/*
 * Carries out a component's switching on and off, its retirement, and its requests for routines
 * and timed calls, which go on to the current `Scheduler`. `FollowSwitches` compares the switches
 * with `on` and calls a hook only when the outcome has changed.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

namespace zelmo {

void Component::SetEnabled(bool enable)
{
    enabled = enable;
    FollowSwitches();
}

void Component::Destroy(float delaySeconds)
{
    object->scene.Doom(*this, delaySeconds);
}

RoutineHandle Component::Start(Routine routine, std::string_view name)
{
    return Scheduler::Current().Start(std::move(routine), *this, name);
}

void Component::StopRoutine(std::string_view name)
{
    // Loops over a copy, which stays valid and keeps each state alive even if stopping alters
    // `routines`.
    for (const auto& routine : std::vector(routines))
        if (routine->name == name)
            Scheduler::Current().Stop(*routine);
}

void Component::StopAllRoutines()
{
    for (const auto& routine : std::vector(routines))
        Scheduler::Current().Stop(*routine);
}

void Component::After(float seconds, std::function<void()> action, std::string_view name)
{
    // An interval of 0 stands for a single call.
    Every(seconds, 0, std::move(action), name);
}

void Component::Every(float firstDelay, float interval, std::function<void()> action, std::string_view name)
{
    const double dueTime = Time::Current().PreciseNow() + firstDelay;
    Scheduler::Current().Schedule({this, std::string(name), std::move(action), dueTime, interval});
}

void Component::CancelCalls(std::string_view name)
{
    Scheduler::Current().CancelCalls(*this, name);
}

bool Component::HasCall(std::string_view name) const
{
    return Scheduler::Current().HasCall(*this, name);
}

bool Component::CanOwnRoutines() const
{
    return !retired && object->IsActive();
}

void Component::FollowSwitches()
{
    const bool shouldBeOn = created && enabled && !retired && object->IsActive();
    if (shouldBeOn == on)
        return;
    // Set before the hooks run, so that a hook which flips a switch is compared with the new
    // state.
    on = shouldBeOn;
    if (!on) {
        OnDisable();
        return;
    }
    if (!started)
        object->scene.pendingStarts.emplace_back(this);
    OnEnable();
}

void Component::Retire()
{
    if (retired)
        return;
    // Set first, because this makes `FollowSwitches` turn the component off: `OnDisable` comes
    // before `OnDestroy`. It also makes a repeated call return early.
    retired = true;
    FollowSwitches();
    if (created)
        OnDestroy();
    StopAllRoutines();
}

} // namespace zelmo
