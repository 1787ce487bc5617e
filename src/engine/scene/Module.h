#pragma once

#include "engine/platform/Log.h"

#include <typeinfo>

namespace zelmo {

/// Base of a part of the engine that exists once per run. `Engine` owns it; others reach it by `Current`.
template <class Self>
class Module {
public:
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    static Self& Current()
    {
        if (!current)
            Log::Fatal("{} was used while no engine is running", typeid(Self).name());
        return static_cast<Self&>(*current);
    }

    static bool Exists() { return current != nullptr; }

protected:
    Module()
    {
        if (current)
            Log::Fatal("Only one engine can run at a time");
        current = this;
    }

    ~Module() { current = nullptr; }

private:
    static inline Module* current = nullptr;
};

} // namespace zelmo
