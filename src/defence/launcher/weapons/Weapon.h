#pragma once

#include "core/state/StateMachineObject.h"
#include "engine/scene/Template.h"

namespace zelmo {

class Attribute_Basic;
class TextRenderer;
class TrackObject;
class WeaponTargeter;

/// What a weapon aims at.
struct WeaponTargetingInfo {
    Ref<TrackObject> target; ///< empty when it aims at a place
    Vec3 location{0};
    bool valid = false;
};

/// Fires by itself while it is "activated", and pays for each shot with its unit's water. The `WeaponTrigger`
/// on its object says when, and the `WeaponTargeter` at what.
class Weapon final : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Idle{"idle"};
        static constexpr StateName Activated{"activated"};
    };

    static constexpr bool Copyable = true;

    Template projectile; ///< with a `WeaponProjectile`
    Template fireEffect;
    Template targetingIndicatorTemplate;
    Vec3 fireProjectileOffset{0, 10, 0};
    int shotCost = 1;
    int shotDamage = 1;
    float attackCooldown = 0.3F; ///< seconds
    float range = 20;            ///< along x, to either side

    /// The span of its track that is within range.
    float MinAlphaRange() const { return minAlphaRange; }
    float MaxAlphaRange() const { return maxAlphaRange; }
    /// Asks the targeter at most once a frame.
    const WeaponTargetingInfo& GetTargetingInfo();
    bool HasWaterForShot() const;
    /// Does nothing without water, during the cooldown or without a target.
    void Shoot();

private:
    void InitStates() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool Activated_IsTransitionInAllowed() const;
    void FindPartners();
    void MeasureRange();
    void UpdateCooldown();
    void UpdateTargetingIndicator();

    float minAlphaRange = 0;
    float maxAlphaRange = 1;
    float currentAttackDelay = 0;
    WeaponTargetingInfo targetInfo;
    bool targetingUpdated = false;

    Ref<WeaponTargeter> targeter;
    Ref<Attribute_Basic> attributes;
    Ref<TextRenderer> cooldownIndicator;
    Ref<SceneObject> targetingIndicator;
};

} // namespace zelmo
