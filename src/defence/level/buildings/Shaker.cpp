/*
 * Moves the target to random offsets about a saved place, paced by a countdown, with a reach that
 * shrinks step by step.
 */
#include "defence/level/buildings/Shaker.h"

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace zelmo {

void Shaker::Shake(float seconds, float magnitudeX, float magnitudeY)
{
    // Mid-shake the position includes a jitter, so the saved place is kept as the centre.
    if (shakeFrames > 0)
        Target().SetPosition(originalPosition);
    else
        originalPosition = Target().Position();
    shakeFrames = maxShakeFrames = std::floor(seconds * StepsPerSecond);
    shakeAmount = {magnitudeX, magnitudeY};
    Log::Info("Shaker: Shake!");
}

void Shaker::OnUpdate()
{
    if (shakeFrames <= 0)
        return;
    timeCounter -= Time::Delta();
    if (timeCounter > TimeTolerance)
        return;

    const Vec2 jitter{chance.Value() - 0.5F, chance.Value() - 0.5F};
    // A shake of 0.2 seconds makes 12 steps, so the factor runs 12/12, 11/12 and so on down to
    // 1/12.
    Target().SetPosition(originalPosition + Vec3(jitter * shakeAmount * (shakeFrames / maxShakeFrames), 0));
    --shakeFrames;
    timeCounter = 1 / StepsPerSecond;
}

} // namespace zelmo
