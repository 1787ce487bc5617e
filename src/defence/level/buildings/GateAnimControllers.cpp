/*
 * Turns health into a look. A health notice is divided by the maximum, matched against falling
 * thresholds and entered as a state, whose start plays the clip. The base does this for both
 * layers; a layer brings its clip suffix and, for the front, a shake on damage.
 */
#include "defence/level/buildings/GateAnimControllers.h"

#include "defence/creeps/objects/Attributes.h"
#include "defence/level/buildings/Shaker.h"

namespace zelmo {

void AnimController_GateLayer::InitStates()
{
    // The clip name is built into the closure, because the look parameter is gone when the state
    // begins.
    const auto addLook = [this](StateName state, std::string look) {
        AddState({.name = state, .OnStateBegin = [this, clip = look + clipSuffix] { Play(clip); }});
    };
    AddState({.name = States::Init, .OnStateBegin = [this] { GotoState(States::HealthPristine); }});
    addLook(States::HealthPristine, "pristine");
    addLook(States::HealthDamaged, "damaged");
    addLook(States::HealthCritical, "critical");
    addLook(States::HealthDestruction, "destruction");
    addLook(States::Destroyed, "destroyed");
}

void AnimController_GateLayer::OnStart()
{
    if (!attr)
        attr = Get<Attribute_Basic>();
    attr->NotifyHealthUpdate.Add(*this, &AnimController_GateLayer::HandleHealthChanged);
}

void AnimController_GateLayer::HandleHealthChanged(Attribute_Basic& sender, float health, float delta)
{
    if (delta < 0)
        HandleDamage();
    GotoState(StateFor(health / sender.health_max));
}

// The highest threshold is tested first: with the default thresholds, 60 of 100 health gives 0.6,
// which misses 0.75 but meets 0.5, so damaged.
StateName AnimController_GateLayer::StateFor(float healthShare) const
{
    if (healthShare >= PristineThreshold)
        return States::HealthPristine;
    if (healthShare >= DamagedThreshold)
        return States::HealthDamaged;
    if (healthShare >= CriticalThreshold)
        return States::HealthCritical;
    return healthShare > 0 ? States::HealthDestruction : States::Destroyed;
}

void AnimController_CastleGates::HandleDamage()
{
    constexpr float ShakeSeconds = 0.2F;
    constexpr float ShakeWidth = 0.4F;
    if (auto* shaker = Get<Shaker>())
        shaker->Shake(ShakeSeconds, ShakeWidth, 0);
}

} // namespace zelmo
