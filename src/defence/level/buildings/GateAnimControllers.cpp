#include "defence/level/buildings/GateAnimControllers.h"

#include "defence/creeps/objects/Attributes.h"
#include "defence/level/buildings/Shaker.h"

namespace zelmo {

void AnimController_GateLayer::InitStates()
{
    const auto addLook = [this](std::string state, std::string look) {
        AddState(
            {.name = std::move(state), .OnStateBegin = [this, clip = look + clipSuffix] { Play(clip); }});
    };
    AddState({.name = "init", .OnStateBegin = [this] { GotoState("HealthPristine"); }});
    addLook("HealthPristine", "pristine");
    addLook("HealthDamaged", "damaged");
    addLook("HealthCritical", "critical");
    addLook("HealthDestruction", "destruction");
    addLook("Destroyed", "destroyed");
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

std::string_view AnimController_GateLayer::StateFor(float healthShare) const
{
    if (healthShare >= PristineThreshold)
        return "HealthPristine";
    if (healthShare >= DamagedThreshold)
        return "HealthDamaged";
    if (healthShare >= CriticalThreshold)
        return "HealthCritical";
    return healthShare > 0 ? "HealthDestruction" : "Destroyed";
}

void AnimController_CastleGates::HandleDamage()
{
    constexpr float ShakeSeconds = 0.2F;
    constexpr float ShakeWidth = 0.4F;
    if (auto* shaker = Get<Shaker>())
        shaker->Shake(ShakeSeconds, ShakeWidth, 0);
}

} // namespace zelmo
