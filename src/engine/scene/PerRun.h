#pragma once

#include <optional>
#include <utility>

namespace zelmo {

/// How many engines this process has started.
int RunNumber();

/// A class-wide value that starts afresh with each run of the app. Use it for all static state, because
/// tests restart the app inside one process: `static inline PerRun<int> nextId{-1};`
template <class T>
class PerRun {
public:
    PerRun() = default;
    explicit PerRun(T initial) : initial(std::move(initial)) {}

    T& operator*()
    {
        if (!value || run != RunNumber()) {
            run = RunNumber();
            value.emplace(initial);
        }
        return *value;
    }

    T* operator->() { return &**this; }

private:
    T initial{};
    std::optional<T> value;
    int run = 0;
};

} // namespace zelmo
