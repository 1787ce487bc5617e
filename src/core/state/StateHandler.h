#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <type_traits>

namespace zelmo {

/// One step or guard of a state: a method of the machine's owner or any callable, which takes all of the
/// arguments or none. It may be absent.
template <class Result, class... Args>
class StateHandler {
public:
    StateHandler() = default;

    template <class Owner, class Signature>
    StateHandler(Signature Owner::*method)
        : call([method](Component& owner, Args... args) {
              return Invoke(std::bind_front(method, &static_cast<Owner&>(owner)), args...);
          })
    {
    }

    template <class Callable>
    requires std::is_class_v<Callable> &&
        (!std::is_same_v<Callable, StateHandler>)StateHandler(Callable callable)
        : call([callable](Component&, Args... args) { return Invoke(callable, args...); })
    {
    }

    explicit operator bool() const { return call != nullptr; }
    Result operator()(Component& owner, Args... args) const { return call(owner, args...); }

private:
    template <class Callable>
    static Result Invoke(const Callable& callable, [[maybe_unused]] Args... args)
    {
        if constexpr (std::is_invocable_v<const Callable&, Args...>)
            return static_cast<Result>(callable(args...));
        else
            return static_cast<Result>(callable());
    }

    std::function<Result(Component&, Args...)> call;
};

} // namespace zelmo
