#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace zelmo {

/// Something that a `Ref` can point to and that can own event subscriptions. A copy is another thing.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() = default;

    /// Expires when this is destroyed.
    std::weak_ptr<const void> Life() const { return life; }

private:
    std::shared_ptr<const void> life = std::make_shared<char>();
};

[[noreturn]] void FailOnEmptyRef(const std::type_info& pointerType);

/// A pointer that reads as empty once its target is gone. `T` is a `Tracked`, or an interface that the
/// target implements beside being one. Using an empty `Ref` stops the program with a message.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target(target), life(LifeOf(target)) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (life.expired())
            FailOnEmptyRef(typeid(T*));
        return target;
    }

private:
    static std::weak_ptr<const void> LifeOf(T* target)
    {
        const auto* tracked = dynamic_cast<const Tracked*>(target);
        return tracked ? tracked->Life() : std::weak_ptr<const void>();
    }

    T* target = nullptr;
    std::weak_ptr<const void> life;
};

} // namespace zelmo
