/*
 * Runs timed effects on a track object as coroutines that step once a frame. A subclass's start
 * calls the base start first, which finds the track object and starts the countdown, and then adds
 * its own effect. Countdown and burning both take their time from ElapsedTime, so a pause holds
 * them while the coroutines go on waiting.
 */
#include "defence/creeps/objects/Conditions.h"

#include "defence/creeps/objects/TrackObject.h"
#include "engine/scene/Time.h"

namespace zelmo {

namespace {

/// A factor of 0 could not be undone.
constexpr float SmallestSlowFactor = 0.001F;

} // namespace

void Condition::OnStart()
{
    trackObject = Get<TrackObject>();
    if (trackObject)
        trackObject->NotifyNewCondition(*this);
    // A duration of 0 still starts the routine, which skips its loop and destroys the condition at
    // once.
    if (duration >= 0)
        Start(Expire());
}

float Condition::ElapsedTime() const
{
    return paused ? 0 : Time::Delta();
}

Routine Condition::Expire()
{
    while (duration > 0) {
        duration -= ElapsedTime();
        co_await NextFrame();
    }
    Destroy();
}

void Condition_Burning::OnStart()
{
    Condition::OnStart();
    if (!trackObject)
        return;
    if (damagePeriod > 0)
        Start(Burn());
    if (waterToExtinguish > 0)
        trackObject->Attr_character().NotifyWaterUpdate.Add(*this, &Condition_Burning::handleWaterChanged);
}

Routine Condition_Burning::Burn()
{
    while (trackObject) {
        for (float damageTimer = damagePeriod; damageTimer > 0;) {
            damageTimer -= ElapsedTime();
            co_await NextFrame();
        }
        // Checked again, because the track object may have gone during the frames waited above.
        if (trackObject)
            trackObject->Attr_character().AddHealth(-damagePerTick);
    }
}

void Condition_Burning::handleWaterChanged(Attribute_Basic&, int, int waterDelta)
{
    // Falls in the water level count as 0, so changes of +3, -2 and +1 add up to 4.
    absorbedWater += std::max(waterDelta, 0);
    if (absorbedWater >= waterToExtinguish)
        Destroy();
}

void Condition_Slow::OnStart()
{
    Condition::OnStart();
    if (!trackObject)
        return;
    // Kept for OnDestroy, which must divide by the very factor used here even if slowAmount has
    // changed since.
    appliedFactor = std::max(slowAmount, SmallestSlowFactor);
    trackObject->trackAttributes.speed *= appliedFactor;
}

void Condition_Slow::OnDestroy()
{
    if (trackObject)
        trackObject->trackAttributes.speed /= appliedFactor;
}

} // namespace zelmo
