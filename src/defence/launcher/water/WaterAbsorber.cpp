/*
 * Offers each entering droplet to the subscribers and remembers it while it overlaps, even when
 * refused. With a limit set, `Decay` frees room over time and offers the waiting droplets again.
 */
#include "defence/launcher/water/WaterAbsorber.h"

#include "defence/launcher/water/Droplet.h"
#include "engine/physics/Collider.h"

namespace zelmo {

void WaterAbsorber::OnTriggerEnter(Collider& other)
{
    if (auto* droplet = GetOnObjectOrParent<Droplet>(other.Object())) {
        triggeringDroplets.emplace_back(droplet);
        checkDropletAbsorb(*droplet);
    }
}

void WaterAbsorber::OnTriggerExit(Collider& other)
{
    if (const auto* droplet = GetOnObjectOrParent<Droplet>(other.Object()))
        EraseOne(triggeringDroplets, droplet);
}

void WaterAbsorber::OnDropletDestroyed(Droplet& droplet)
{
    // Removes every entry, where an exit removes one, because a droplet is listed once for each
    // overlapping pair.
    std::erase_if(triggeringDroplets, [&](const Ref<Droplet>& entry) { return !entry || entry == &droplet; });
}

void WaterAbsorber::checkDropletAbsorb(Droplet& droplet)
{
    if (!IsOn() || (IsLimited() && waterLimiter >= waterLimiterSize))
        return;
    // The vote comes last, so subscribers are not asked about a droplet that cannot be absorbed.
    if (!droplet.Object().IsActive() || !droplet.canAbsorb() || !OnAbsorbWater(1, droplet))
        return;

    balloonsAbsorbed.insert(droplet.BalloonID());
    droplet.NotifyAbsorbed(*this);
    if (!IsLimited())
        return;
    ++waterLimiter;
    if (!decay.IsRunning())
        decay = Start(Decay());
}

Routine WaterAbsorber::Decay()
{
    while (waterLimiter > 0) {
        co_await Seconds(waterLimiterDecayPeriod);
        waterLimiter -= waterLimiterDecayAmount;
        // Loops over a copy, as absorbing a droplet can change the list.
        for (Droplet* waiting : std::vector(triggeringDroplets))
            if (waiting)
                checkDropletAbsorb(*waiting);
    }
    waterLimiter = 0;
}

} // namespace zelmo
