#pragma once

#include "defence/creeps/enemies/FlinchingCreep.h"
#include "defence/creeps/objects/Countdown.h"

namespace zelmo {

/// The walking creep. It strikes what blocks its way, flinches when a balloon bursts near it, and is put out
/// by the water that it soaks up.
class Character_Fighter : public FlinchingCreep {
public:
    struct StateData_Fight : StateData {
        Ref<SceneObject> target; ///< set by the AI
    };

    SoundType spawnSound = SoundType::NONE;
    SoundType attackSound = SoundType::NONE;
    SoundType hitReactSound = SoundType::NONE;
    SoundType dyingSound = SoundType::NONE;
    /// The smallest balloon stages that make it flinch, and flinch heavily.
    int hitReactionLightThreshold = 0;
    int hitReactionHeavyThreshold = 5;
    /// Once idle, it stays so for a time between these, in seconds.
    float idleLockMin = 0;
    float idleLockMax = 0.5F;
    float attackTriggerTime = 0.75F; ///< seconds from the start of an attack to the blow
    float attackTime = 1;            ///< seconds

    Event<Character&> RequestAIDecision;

    Character_Fighter();

    /// Deals the blow of an attack.
    virtual void OnHitTrigger();

    void handleBalloonImpact(Balloon& balloon) override { TakeDamageFromBalloon(balloon); }
    void TakeDamageFromBalloon(Balloon& balloon) override;
    void ProcessDropletAOE(Droplet_AOEStage& droplet) override;
    void ProcessExplosion(Explosion& explosion) override;

    void OnStart() override;

protected:
    void InitStates() override;
    void handleWaterAbsorbed(int waterAmount, Droplet& droplet) override;
    void handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta) override;

private:
    std::string_view FlinchClip() const override { return heavyReaction ? "hit heavy" : "hit med"; }
    void HitReactBegin() override;
    void DyingBegin() override;

    void handleBalloonExplosion(Balloon& balloon);
    void Flinch(bool heavily);

    void SpawnBegin();
    void OnSpawnComplete();
    void IdleBegin();
    void IdleUpdate();
    bool IdleTransitionOutAllowed(const State& newState) const;
    void WalkBegin();
    void FightBegin();
    void FightUpdate();

    bool heavyReaction = false;
    Countdown idleLock;
    Countdown attackTriggerTimer;
    Countdown attackTimer;
};

class Character_Hank final : public Character_Fighter {};
class Character_Imp final : public Character_Fighter {};
class Character_Infantry final : public Character_Fighter {};

} // namespace zelmo
