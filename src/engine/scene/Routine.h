#pragma once

#include "engine/scene/Ref.h"

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace zelmo {

class Component;
struct RoutineState;

/// A routine that has been started. `co_await` it to wait for its end; an empty handle has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}

private:
    std::shared_ptr<RoutineState> state;
};

/// Work that is spread over frames: a coroutine that does nothing until it is handed to `Component::Start`
/// or awaited by another routine, and then runs at once to its first wait.
///
/// A routine that is a method of a component (or takes one by reference first) belongs to that component,
/// whoever starts it; any other belongs to its starter.
/// It ends when its owner is destroyed or its owner's object is deactivated.
///
/// Take parameters by value, and never write a routine as a capturing lambda. g++ 12 destroys a braced
/// temporary inside a `co_await` expression twice, so name such a value on the line before.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object()
        {
            return {std::coroutine_handle<promise_type>::from_promise(*this), nullptr};
        }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception();
    };

    /// The promise of a routine that is a method of a component.
    struct MethodPromise : promise_type {
        template <class Owner, class... Parameters>
        explicit MethodPromise(Owner&& owner, Parameters&&...) : owner(&owner)
        {
        }

        Routine get_return_object()
        {
            return {std::coroutine_handle<MethodPromise>::from_promise(*this), owner};
        }

        Component* owner;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)), owner(other.owner) {}
    ~Routine();

    /// Starts it as a child of the running routine. A child with the same owner is stopped with its parent.
    RoutineHandle operator co_await() &&;

private:
    friend class Scheduler;

    Routine(std::coroutine_handle<> frame, Component* owner) : frame(frame), owner(owner) {}

    std::coroutine_handle<> frame;
    Component* owner; ///< null when it will belong to its starter
};

/// Something that a routine can wait for; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frame, GameTime, RealTime, PhysicsStep, Condition, Routine };

    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}

private:
    Kind kind;
    float seconds = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
/// Game time. A wait of 0 yields for a frame. Consecutive waits add up exactly, whatever the frame rate.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Until the next physics step has been solved and its contacts reported.
Wait PhysicsStep();

/// Asks the condition now and then once a frame. Capture by reference (`[&]`): the routine's locals live on.
template <class Condition>
Wait Until(Condition condition)
{
    static_assert(std::is_trivially_destructible_v<Condition>, "g++ 12 would destroy the captures twice");
    return Wait(std::function<bool()>(condition));
}

} // namespace zelmo

template <class Owner, class... Parameters>
requires std::derived_from<Owner, zelmo::Component> &&
    (!std::is_const_v<Owner>)struct std::coroutine_traits<zelmo::Routine, Owner&, Parameters...> {
    using promise_type = zelmo::Routine::MethodPromise;
};
