/*
 * Switches a weapon between idle and activated. Trigger starts a delay, OnUpdate counts it down
 * and then activates the weapon, and Untrigger returns it to idle. The derived kinds decide from
 * targets or touches when to call these two.
 */
#include "defence/launcher/weapons/WeaponTrigger.h"

#include "core/input/InputListener.h"
#include "defence/launcher/weapons/Weapon.h"
#include "engine/scene/Time.h"

namespace zelmo {

void WeaponTrigger::OnStart()
{
    weapon = Get<Weapon>();
}

void WeaponTrigger::OnUpdate()
{
    if (!activating || !weapon)
        return;
    // Comes before the countdown, so a weapon short of water is released without being activated.
    if (lowAmmoDeactivate && !weapon->HasWaterForShot()) {
        Untrigger();
        return;
    }
    activateTimer -= Time::Delta();
    // Asked again on each update while triggered, so a transition that was refused is retried.
    if (activateTimer <= 0)
        weapon->GotoState(Weapon::States::Activated);
}

void WeaponTrigger::Trigger()
{
    activating = true;
    activateTimer = activateDelay;
}

void WeaponTrigger::Untrigger()
{
    activating = false;
    if (weapon)
        weapon->GotoState(Weapon::States::Idle);
}

void WeaponTrigger_AutoShoot::OnUpdate()
{
    // The base goes first, so a delay started below begins to count on the next update.
    WeaponTrigger::OnUpdate();
    const bool hasTarget = weapon && weapon->GetTargetingInfo().valid;
    if (hasTarget && !Activating())
        Trigger();
    else if (!hasTarget && Activating())
        Untrigger();
}

void WeaponTrigger_Hold::OnStart()
{
    WeaponTrigger::OnStart();
    Get<InputListener>()->OnFingerDown.Add(*this, &WeaponTrigger_Hold::Input_OnFingerDown);
    Get<InputListener>()->OnFingerUp.Add(*this, &WeaponTrigger_Hold::Input_OnFingerUp);
}

bool WeaponTrigger_Hold::Input_OnFingerDown()
{
    Trigger();
    return true;
}

bool WeaponTrigger_Hold::Input_OnFingerUp()
{
    Untrigger();
    return true;
}

void WeaponTrigger_Touch::OnStart()
{
    WeaponTrigger::OnStart();
    Get<InputListener>()->OnFingerDown.Add(*this, &WeaponTrigger_Touch::Input_OnFingerDown);
}

bool WeaponTrigger_Touch::Input_OnFingerDown()
{
    // Goes by the weapon's state, not by the trigger's own flag. With no weapon a touch just
    // releases.
    if (weapon && weapon->IsInState(Weapon::States::Idle))
        Trigger();
    else
        Untrigger();
    return true;
}

} // namespace zelmo
