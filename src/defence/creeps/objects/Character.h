#pragma once

#include "defence/creeps/objects/TrackObject.h"
#include "engine/scene/PerRun.h"

namespace zelmo {

class AIController;
class Balloon;
class MovementController;

/// Base of the creeps and plants: a track object that an AI may steer, a mover may walk and balloons may hit.
class Character : public TrackObject {
public:
    /// The states that units of several kinds share. Every kind has most of them; `Grow` is for those that
    /// grow, the flower and the fire prince.
    struct States : TrackObject::States {
        static constexpr StateName Spawn{"spawn"};
        static constexpr StateName Grow{"grow"};
        static constexpr StateName Idle{"idle"};
        static constexpr StateName Walk{"walk"};
        static constexpr StateName Fight{"fight"};
        static constexpr StateName HitReact{"hit_react"};
        static constexpr StateName Dying{"dying"};
        static constexpr StateName Dead{"dead"};
    };

    int pointValue = 0;
    float AttackDamage = 5;
    int waterDamageModifier = 1; ///< health lost per unit of water soaked up

    Event<Character&> OnDeath;
    /// For all characters: `Character::OnCharacterCreate->Add(...)`. A death comes with the killer, or null.
    static inline PerRun<Event<Character&>> OnCharacterCreate;
    static inline PerRun<Event<Character&, SceneObject*>> OnCharacterDeath;

    using TrackObject::Init;
    void Init(const SpawnAttributes& spawnData) override;
    LogList GetTypeInfo() const override;

    /// Without a controller it is off and stays so.
    bool AIEnabled() const;
    void SetAIEnabled(bool enable);
    bool OnPossess(AIController& controller);

    /// These do nothing without a mover.
    virtual void MoveForward();
    void HoldGround();
    bool GetFriendlyBlockedForward() const;

    virtual void handleBalloonImpact(Balloon& /*balloon*/) {}
    virtual void TakeDamageFromBalloon(Balloon& /*balloon*/) {}
    virtual void HitReactFromBalloon(Balloon& /*balloon*/) {}
    void ApplyHitConditionsFromBalloon(Balloon& balloon);
    void SendDeathEvent();
    /// Has its `ConditionDisplay`, if any, show the condition.
    void NotifyNewCondition(Condition& condition) override;

    void OnCreate() override;
    void OnStart() override;

protected:
    /// Logs the impact and has the positions collected so far sent.
    void SendBalloonImpactMessage(const Balloon& balloon);
    /// Loses health for all the water that it holds, which is then gone.
    void TurnWaterIntoDamage(int damagePerWater);
    /// Takes a dying creep out of the game: no query, droplet or balloon finds it any more.
    void BecomeUntouchable();
    bool IsDyingOrDead() const { return IsInState(States::Dying) || IsInState(States::Dead); }

    /// Steps and guards that the states of several kinds share.
    void EnableAI() { SetAIEnabled(true); }
    void DisableAI() { SetAIEnabled(false); }
    /// Holds its ground with the AI off.
    void Halt();
    void DisableColliders() { EnableColliders(false); }
    void DestroyObject() { Object().Destroy(); }
    bool OnlyToDead(const State& newState) const { return newState.name == States::Dead; }
    bool OnlyToIdleOrDying(const State& next) const
    {
        return next.name == States::Idle || next.name == States::Dying;
    }
    bool Never() const { return false; }

    Ref<MovementController> movementController;
    Ref<SceneObject> killer;

private:
    Ref<AIController> aiController;
};

} // namespace zelmo
