#pragma once

#include "defence/creeps/objects/Character.h"
#include "defence/creeps/objects/Countdown.h"

namespace zelmo {

class AnimController_Imp_ala;

/// The driving creep. It rams what blocks it and blows up if that survives. Water hurts and slows it.
class Character_Charger : public Character {
public:
    struct States : Character::States {
        static constexpr StateName Explode{"explode"};
        static constexpr StateName Drive{"drive"};
    };

    struct StateData_Explode : StateData {
        std::vector<Ref<SceneObject>> targets; ///< filled by the AI for the next ram
    };

    float hitReaction_impactThreshold = 8; ///< a heavier balloon makes it flinch; below 0 none does
    float timeSlowed = 3;                  ///< seconds after a soak
    float slowedSpeedPerc = 0.1F;

    Event<Character&> NotifyHitReactComplete;

    /// As an impact, if the collider's parent is a balloon.
    void TakeDamage(const Collider& collider);
    /// As an impact, if the other object is a balloon.
    void TakeDamage(const Contact& collision);

    void handleBalloonImpact(Balloon& balloon) override { TakeDamageFromBalloon(balloon); }
    void TakeDamageFromBalloon(Balloon& balloon) override;
    void HitReactFromBalloon(Balloon& balloon) override;
    void ProcessDropletAOE(Droplet_AOEStage& droplet) override;
    void ProcessExplosion(Explosion& explosion) override;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

protected:
    void InitStates() override;
    void handleWaterChanged(Attribute_Basic& sender, int water, int deltaWater) override;
    void handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta) override;

private:
    void IdleBegin();
    void IdleUpdate();
    void SpawnBegin();
    void DriveBegin();
    void ExplodeBegin();
    void HitReactBegin();
    void OnReactComplete();
    void DyingBegin();
    void OnDyingComplete();

    Ref<AnimController_Imp_ala> impalaAnimController;
    Countdown slowTimer;
};

class Character_Imp_ala final : public Character_Charger {};

} // namespace zelmo
