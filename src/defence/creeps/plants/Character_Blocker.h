#pragma once

#include "defence/creeps/objects/Character.h"
#include "defence/creeps/objects/Countdown.h"

namespace zelmo {

class InputListener;
class ProgressBar;

/// An obstacle that stands for a while, or until its health is below 0.
class Character_Blocker final : public Character {
public:
    float lifetime = 10; ///< seconds of play; 0 or less is for ever

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void InitStates() override { AddState({.name = States::Idle}); }
    void handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta) override;

    Countdown lifeLeft;
};

/// A plant that, at a touch, spends its water on a blocker just before itself. It has one at a time.
class Character_BlockerPlantoid final : public Character {
public:
    Ref<InputListener> inputListener; ///< the one on its own object when not set
    Template blocker;
    int blockerCost = 10;
    float cooldown = 10; ///< seconds of play after a blocker is gone

    /// Whether a touch would place a blocker now.
    bool CanPlaceBlocker() const;
    bool Input_OnFingerDown(int fingerIndex, Vec2 fingerPos);
    void notifyBlockerDestroyed();

    void OnStart() override;
    void OnUpdate() override;

private:
    void InitStates() override { AddState({.name = States::Idle}); }

    void ShowWater();
    void EnableAbsorber(bool enable);

    Ref<ProgressBar> progressBar;
    bool blockerReady = true;
    Countdown cooldownLeft;
};

} // namespace zelmo
