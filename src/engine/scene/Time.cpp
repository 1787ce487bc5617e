/*
 * Advances the clocks once a frame in `BeginFrame`, after which `NextPhysicsStep` hands out the
 * fixed steps that fit into game time.
 */
#include "engine/scene/Time.h"

#include "engine/scene/Math.h"

namespace zelmo {
namespace {

/// After a stall the game slows down rather than jumping ahead.
constexpr double LongestFrame = 0.1;
// Has to equal `PhysicsDelta`, which is the step length that `Delta` reports.
constexpr double PhysicsSeconds = 0.02;

} // namespace

Time::WallTime Time::Wall()
{
    const Time& time = Current();
    if (!time.wallStart)
        return std::chrono::system_clock::now();
    return *time.wallStart + std::chrono::round<WallTime::duration>(std::chrono::duration<double>(time.real));
}

void Time::BeginFrame(double realSeconds)
{
    // The cap comes before the scale: a stall of 0.5 seconds at scale 2 adds 0.2 to game time and
    // 0.5 to real time.
    const double gameSeconds = std::min(realSeconds, LongestFrame) * scale;
    ++frame;
    real += realSeconds;
    game += gameSeconds;
    realDelta = static_cast<float>(realSeconds);
    delta = static_cast<float>(gameSeconds);
}

bool Time::NextPhysicsStep()
{
    inPhysicsStep = static_cast<double>(physicsSteps + 1) * PhysicsSeconds <= game + TimeTolerance;
    if (inPhysicsStep)
        ++physicsSteps;
    return inPhysicsStep;
}

float Time::PhysicsFraction() const
{
    return Clamp01(static_cast<float>(game / PhysicsSeconds - static_cast<double>(physicsSteps)));
}

} // namespace zelmo
