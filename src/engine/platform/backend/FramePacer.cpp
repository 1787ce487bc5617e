#include "engine/platform/backend/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace zelmo {

double FramePacer::WaitForFrame(int framesPerSecond)
{
    // A late frame is not made up for with a burst of quick ones.
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(1, framesPerSecond);
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
}

} // namespace zelmo
