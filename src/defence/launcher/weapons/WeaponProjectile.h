#pragma once

#include "core/state/PauseListener.h"
#include "engine/scene/Template.h"

namespace zelmo {

class Character;
class Weapon;

/// What a weapon fires. It hurts the unit that it meets, unless that is a `Liquonian`, and at its impact
/// those around it. The kinds differ in how they travel.
class WeaponProjectile : public Component, public PauseListener {
public:
    bool bDestroyOnImpact = true;
    float AOEDamage = 1;
    float AOERadius = 0;    ///< 0 for no area damage
    Template hitConditions; ///< its conditions are copied onto each character that is hurt

    /// Asked of the template, before there is an instance.
    virtual bool CanBeFired(Weapon& weapon) const;
    virtual void Launch(Weapon& weapon);

    void OnPause() override { paused = true; }
    void OnResume() override { paused = false; }

protected:
    void Impact();
    void applyHitConditions(Character* character) const;

    float damage = 0;
    Ref<Character> impactTarget;
    bool paused = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Contact& contact) override;

    bool Ignores(const Collider& other) const;
    /// Says whether there was a unit to hurt.
    bool Strike(const SceneObject& object);
    void DamageArea();
};

/// Hurts its target at once, and shows a red line to it until its impact.
class WeaponProjectile_Instant final : public WeaponProjectile {
public:
    float lifeTime = 0.5F; ///< seconds

    bool CanBeFired(Weapon& weapon) const override;
    void Launch(Weapon& weapon) override;

private:
    void OnUpdate() override;
};

/// Thrown so that gravity brings it down on the target's place. Its object needs a `Body`.
class WeaponProjectile_Lob final : public WeaponProjectile {
public:
    float arc = 30; ///< its upward speed at launch

    void Launch(Weapon& weapon) override;
};

/// Flies in a straight line at constant speed.
class WeaponProjectile_Straight final : public WeaponProjectile {
public:
    float speed = 10;
    float lifeTime = 5; ///< seconds after which one that has missed is removed

    void Launch(Weapon& weapon) override;

private:
    void OnUpdate() override;

    Vec3 velocity{0};
};

} // namespace zelmo
