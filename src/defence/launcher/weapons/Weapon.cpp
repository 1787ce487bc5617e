/*
 * Runs a weapon as a state machine whose activated state tries a shot on each update that is not
 * paused. A shot needs water, a finished cooldown and a projectile that accepts the current aim;
 * it then takes the water, launches an instance and restarts the cooldown. The aim is cached
 * between updates and also places the indicator.
 */
#include "defence/launcher/weapons/Weapon.h"

#include "defence/creeps/objects/TrackObject.h"
#include "defence/creeps/track/SegmentedTrackData.h"
#include "defence/launcher/weapons/WeaponProjectile.h"
#include "defence/launcher/weapons/WeaponTargeter.h"
#include "defence/launcher/weapons/WeaponTrigger.h"
#include "engine/draw/TextRenderer.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace zelmo {

void Weapon::InitStates()
{
    AddState({.name = States::Idle});
    AddState({.name = States::Activated,
              .OnStateUpdate = &Weapon::Shoot,
              .IsTransitionInAllowed = &Weapon::Activated_IsTransitionInAllowed});
}

// A destroyed unit cannot activate its weapon, but a weapon without a unit can be activated.
bool Weapon::Activated_IsTransitionInAllowed() const
{
    const auto* unit = Get<TrackObject>();
    return !unit || !unit->IsInState(TrackObject::States::Destroyed);
}

void Weapon::OnStart()
{
    FindPartners();
    MeasureRange();
    cooldownIndicator = Object().Find<TextRenderer>("WeaponCooldownIndicator");
    GotoState(States::Idle);
}

void Weapon::FindPartners()
{
    const auto* trigger = Get<WeaponTrigger>();
    targeter = Get<WeaponTargeter>();
    attributes = Get<Attribute_Basic>();
    if (trigger && targeter && attributes)
        return;
    const auto nameOf = [this](const Component* part) { return part ? Object().name : ""; };
    Log::Warning("Weapon is missing a necessary component: (trigger = {}, targeter = {}, attributes = {})",
                 nameOf(trigger), nameOf(targeter), nameOf(attributes));
}

void Weapon::MeasureRange()
{
    auto* unit = Get<TrackObject>();
    const SceneObject* trackObject = unit ? unit->GetTrackDataObject() : nullptr;
    // Measured once, at start, so a weapon that moves later keeps this span. At x 30 with range 20
    // it asks for the alphas at 10 and 50. Without track data the span stays 0 to 1.
    if (const auto* track = trackObject ? trackObject->Get<SegmentedTrackData>() : nullptr) {
        minAlphaRange = track->AlphaAtX(Object().Position().x - range, 0);
        maxAlphaRange = track->AlphaAtX(Object().Position().x + range, 1);
    }
}

void Weapon::OnUpdate()
{
    if (paused)
        return;
    StateMachineObject::OnUpdate();
    // Cleared after the state update, so the next request asks the targeter afresh, while
    // targetInfo itself stays for the indicator below.
    targetingUpdated = false;
    UpdateCooldown();
    UpdateTargetingIndicator();
}

void Weapon::OnDestroy()
{
    if (cooldownIndicator)
        cooldownIndicator->Object().Destroy();
    if (targetingIndicator)
        targetingIndicator->Destroy();
}

const WeaponTargetingInfo& Weapon::GetTargetingInfo()
{
    if (!std::exchange(targetingUpdated, true))
        targetInfo = targeter ? targeter->Target(*this) : WeaponTargetingInfo();
    return targetInfo;
}

bool Weapon::HasWaterForShot() const
{
    return attributes && attributes->Water() >= shotCost;
}

void Weapon::Shoot()
{
    const auto* kind = projectile.Get<WeaponProjectile>();
    // All tests come before any cost. Passing the water test also means that attributes is set,
    // which the payment below relies on.
    if (!HasWaterForShot() || currentAttackDelay > 0 || !kind || !kind->CanBeFired(*this))
        return;
    if (fireEffect)
        fireEffect.Instantiate(Object().Position(), Object().Angle());
    attributes->SetWater(attributes->Water() - shotCost);
    projectile.Instantiate(Object().Position() + fireProjectileOffset).Get<WeaponProjectile>()->Launch(*this);
    currentAttackDelay = attackCooldown;
}

void Weapon::UpdateCooldown()
{
    // Runs on below zero, which still counts as ready. A delay of 1.4 shows 1, 0.3 shows 0, and
    // once it has run out the text is empty.
    currentAttackDelay -= Time::Delta();
    if (cooldownIndicator)
        cooldownIndicator->text =
            currentAttackDelay > 0 ? std::to_string(std::lround(currentAttackDelay)) : "";
}

void Weapon::UpdateTargetingIndicator()
{
    if (!targetInfo.valid || !targetingIndicatorTemplate) {
        // The reference is emptied as the indicator goes, so the next valid aim creates a new one.
        if (SceneObject* shown = std::exchange(targetingIndicator, nullptr))
            shown->Destroy();
        return;
    }
    if (!targetingIndicator)
        targetingIndicator = Object().AddChild(targetingIndicatorTemplate);
    targetingIndicator->SetPosition(targetInfo.target ? targetInfo.target->Object().Position()
                                                      : targetInfo.location);
}

} // namespace zelmo
