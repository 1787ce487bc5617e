#pragma once

#include <chrono>

namespace zelmo {

/// Keeps frames from coming faster than a given rate. Where the display already does so, it never sleeps.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one began.
    double WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

} // namespace zelmo
