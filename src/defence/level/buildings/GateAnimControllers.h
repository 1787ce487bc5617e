#pragma once

#include "defence/creeps/animation/AnimController.h"

namespace zelmo {

class Attribute_Basic;

/// Shows one layer of the castle gates as worn as their health is low.
class AnimController_GateLayer : public AnimController {
public:
    struct States {
        static constexpr StateName Init{"init"};
        static constexpr StateName HealthPristine{"HealthPristine"};
        static constexpr StateName HealthDamaged{"HealthDamaged"};
        static constexpr StateName HealthCritical{"HealthCritical"};
        static constexpr StateName HealthDestruction{"HealthDestruction"};
        static constexpr StateName Destroyed{"Destroyed"};
    };

    Ref<Attribute_Basic> attr; ///< the one on its own object when not set

    // The least share of the maximum health for each look.
    float PristineThreshold = 0.75F;
    float DamagedThreshold = 0.5F;
    float CriticalThreshold = 0.25F;

protected:
    /// The layer's clips are named "pristine", "damaged" and so on, followed by the suffix.
    explicit AnimController_GateLayer(const char* clipSuffix) : clipSuffix(clipSuffix) {}

    virtual void HandleDamage() {}

private:
    void InitStates() override;
    void OnStart() override;
    void HandleHealthChanged(Attribute_Basic& sender, float health, float delta);
    StateName StateFor(float healthShare) const;

    const char* clipSuffix;
};

/// The front of the gates, which the `Shaker` on its object shakes at each blow.
class AnimController_CastleGates final : public AnimController_GateLayer {
public:
    AnimController_CastleGates() : AnimController_GateLayer(" fg") {}

private:
    void HandleDamage() override;
};

class AnimController_CastleGatesBG final : public AnimController_GateLayer {
public:
    AnimController_CastleGatesBG() : AnimController_GateLayer(" bg") {}
};

} // namespace zelmo
