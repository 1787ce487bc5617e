/*
 * Caps health and water, tells listeners of each real change and regenerates both over time.
 */
#include "defence/creeps/objects/Attributes.h"

#include "defence/launcher/water/WaterAbsorber.h"
#include "engine/scene/Time.h"

namespace zelmo {

void Attribute_Basic::SetHealth(float value)
{
    const float newHealth = std::min(value, health_max);
    // The new value is stored before listeners hear of it. Setting 120 on 95 of 100 gives 100 and
    // a change of 5.
    const float delta = newHealth - std::exchange(health, newHealth);
    if (delta != 0)
        NotifyHealthUpdate(*this, newHealth, delta);
    if (delta < 0)
        healthRegenTimeoutTimer = healthRegenTimeoutAfterDamage;
}

void Attribute_Basic::SetWater(int value)
{
    const int newWater = std::max(0, std::min(value, waterMax));
    const int delta = newWater - std::exchange(water, newWater);
    if (delta != 0)
        NotifyWaterUpdate(*this, newWater, delta);
}

bool Attribute_Basic::handleAbsorbWater(int waterAmount, Droplet& droplet)
{
    if (water >= waterMax)
        return false;
    SetWater(water + waterAmount);
    // Sent after NotifyWaterUpdate, whose listeners may have emptied the water already. With 8 of
    // 10 held and 5 offered, the update says 2 and this says 5.
    NotifyWaterAbsorbed(waterAmount, droplet);
    return true;
}

void Attribute_Basic::OnCreate()
{
    SetHealth(health_initial);
    SetWater(waterInitial);
}

void Attribute_Basic::OnStart()
{
    if (auto* absorber = Get<WaterAbsorber>())
        absorber->OnAbsorbWater.Add(*this, &Attribute_Basic::handleAbsorbWater);
    waterRegenDelay = waterRegenTimer;
}

void Attribute_Basic::OnUpdate()
{
    if (paused)
        return;
    RegenerateWater();
    RegenerateHealth();
}

void Attribute_Basic::RegenerateWater()
{
    if (waterRegenAmount == 0 || !waterRegenEnabled)
        return;
    waterRegenDelay -= Time::Delta();
    if (waterRegenDelay > 0)
        return;
    SetWater(water + waterRegenAmount);
    // The overshoot is dropped, so with updates of 0.3 s a period of 1 s takes 1.2 s.
    waterRegenDelay = waterRegenTimer;
}

void Attribute_Basic::RegenerateHealth()
{
    // Damage restarts this wait in full, and no health returns in an update that still counts it
    // down.
    if (healthRegenTimeoutTimer > 0)
        healthRegenTimeoutTimer -= Time::Delta();
    else if (healthRegenEnabled && health < health_max)
        AddHealth(health_regen * Time::Delta());
}

} // namespace zelmo
