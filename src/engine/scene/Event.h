#pragma once

#include "engine/scene/Ref.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace zelmo {

/// What `Event` and `ConsumableEvent` share. Handlers are called in subscription order. One added while the
/// event is being raised waits for the next time; one removed meanwhile is not called any more.
/// A copy of an event has no handlers.
template <class Result, class... Args>
class BasicEvent {
public:
    BasicEvent() = default;
    BasicEvent(const BasicEvent&) {}
    BasicEvent& operator=(const BasicEvent&) { return *this; }

    /// Subscribes a method of `owner`, or any callable, for as long as `owner` lives. The handler takes
    /// all of the event's arguments or none. Adding the same method of the same owner again does nothing.
    template <class Owner, class Handler>
    void Add(Owner& owner, Handler handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            if (!Find(owner, IdOf(handler)))
                Append(owner, IdOf(handler), Adapt(std::bind_front(handler, &owner)));
        } else {
            Append(owner, std::nullopt, Adapt(std::move(handler)));
        }
    }

    template <class Method>
    void Remove(const Tracked& owner, Method method)
    {
        if (auto* subscription = Find(owner, IdOf(method)))
            subscription->life.reset();
    }

    /// Removes every handler that `owner` added, methods and callables alike.
    void Remove(const Tracked& owner)
    {
        if (!subscriptions)
            return;
        for (const auto& subscription : *subscriptions)
            if (subscription->owner == &owner)
                subscription->life.reset();
    }

    /// Removes everybody's handlers.
    void Clear()
    {
        if (const auto dropped = std::exchange(subscriptions, nullptr))
            for (const auto& subscription : *dropped)
                subscription->life.reset();
    }

    bool HasHandlers() const { return subscriptions && !std::ranges::all_of(*subscriptions, HasEnded); }

    Result operator()(Args... args) const
    {
        const auto held = subscriptions;
        for (std::size_t index = 0; held && index < held->size(); ++index) {
            const auto& subscription = (*held)[index];
            if (HasEnded(subscription))
                continue;
            if constexpr (std::is_void_v<Result>)
                subscription->call(args...);
            else if (subscription->call(args...))
                return true;
        }
        return Result();
    }

private:
    using Call = std::function<Result(Args...)>;
    using MethodId = std::array<unsigned char, sizeof(void (Tracked::*)())>;

    struct Subscription {
        const Tracked* owner;
        std::weak_ptr<const void> life;
        std::optional<MethodId> method;
        Call call;
    };
    using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

    static bool HasEnded(const std::shared_ptr<Subscription>& entry) { return entry->life.expired(); }

    template <class Method>
    static MethodId IdOf(Method method)
    {
        static_assert(std::is_member_function_pointer_v<Method>);
        MethodId id{};
        std::memcpy(id.data(), &method, sizeof(method));
        return id;
    }

    template <class Callable>
    static Call Adapt(Callable callable)
    {
        if constexpr (std::is_invocable_v<Callable&, Args...>)
            return callable;
        else
            return [callable = std::move(callable)](Args...) mutable { return callable(); };
    }

    Subscription* Find(const Tracked& owner, const MethodId& method) const
    {
        if (!subscriptions)
            return nullptr;
        for (const auto& subscription : *subscriptions)
            if (subscription->owner == &owner && subscription->method == method && !HasEnded(subscription))
                return subscription.get();
        return nullptr;
    }

    void Append(const Tracked& owner, std::optional<MethodId> method, Call call)
    {
        // A raise in progress holds the list that it walks, so that one is left alone.
        if (!subscriptions)
            subscriptions = std::make_shared<Subscriptions>();
        else if (subscriptions.use_count() > 1)
            subscriptions = std::make_shared<Subscriptions>(*subscriptions);
        std::erase_if(*subscriptions, HasEnded);
        subscriptions->push_back(
            std::make_shared<Subscription>(Subscription{&owner, owner.Life(), method, std::move(call)}));
    }

    std::shared_ptr<Subscriptions> subscriptions;
};

/// Raised by calling it: `OnDoused(*this)`.
template <class... Args>
using Event = BasicEvent<void, Args...>;

/// Its handlers return whether they consumed it. Raising stops at the first that did, and returns true.
template <class... Args>
using ConsumableEvent = BasicEvent<bool, Args...>;

} // namespace zelmo
