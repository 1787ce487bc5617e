#pragma once

#include "defence/creeps/objects/Character.h"
#include "defence/creeps/objects/Countdown.h"

namespace zelmo {

class ProgressBar;

/// The flower. Filled with water it blooms, and then runs to safety or dances. Fire creatures set it burning
/// and a balloon's burst puts it out.
class Character_FlowerPlantoid final : public Character {
public:
    struct States : Character::States {
        static constexpr StateName Saved{"saved"};
        static constexpr StateName Run{"run"};
        static constexpr StateName Dance{"dance"};
        static constexpr StateName Burning{"burning"};
    };

    Template burningConditionToApply;
    bool bRunToSafety = true;  ///< otherwise it dances
    float burningCooldown = 1; ///< seconds after going idle in which passing fire does not catch
    float growLength = 0.33F;  ///< seconds
    float dyingLength = 2;     ///< seconds
    float savedLength = 2;     ///< seconds

    Event<> NotifyIdle;
    Event<> NotifyWaterAdded;
    Event<> NotifyGrowth;
    Event<> NotifyRun;
    Event<> NotifyBurning;
    Event<> NotifyDeath;
    Event<> NotifySaved;
    Event<> NotifyDance;

    bool IsGrown() const { return hasGrown; }

    /// It takes no damage from any explosion.
    void ProcessExplosion(Explosion& explosion) override;
    /// Offered any fire, it catches its own, and only one at a time.
    Condition* ApplyCondition(const Template& condition) override;

    void OnStart() override;

private:
    void InitStates() override;
    void handleWaterChanged(Attribute_Basic& sender, int water, int deltaWater) override;
    /// Unlike other track objects, it does not log the change.
    void handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta) override;
    void handleVictory() override;

    Routine IdleNextFrame();
    bool CarriesFire() const;
    Condition* CatchFire();

    void IdleBegin();
    bool IdleTransitionOutAllowed(const State& newState) const;
    void BurnBegin();
    void BurnUpdate();
    void BurnEnd();
    void RunBegin();
    void RunUpdate();
    void GrowBegin();
    void GrowUpdate();
    void GrowEnd();
    void DyingBegin();
    void DeadBegin();
    void SavedBegin();
    void VanishWhenTimeIsUp();
    void DanceBegin();

    Ref<ProgressBar> progressBar;
    Countdown stateTimer; ///< of whichever state is current
    bool hasGrown = false;
};

} // namespace zelmo
