#pragma once

#include "engine/scene/Time.h"

namespace zelmo {

/// A timer that runs only in the frames in which its owner ticks it, and runs out once.
class Countdown {
public:
    /// One that is started with 0 runs out at its first tick.
    void Start(float seconds)
    {
        left = seconds;
        running = true;
    }

    /// Takes off this frame's time. True in the frame in which it runs out.
    bool Tick()
    {
        if (!running)
            return false;
        left -= Time::Delta();
        running = left > TimeTolerance;
        return !running;
    }

    bool IsRunning() const { return running; }

private:
    double left = 0;
    bool running = false;
};

} // namespace zelmo
