#pragma once

#include "defence/creeps/objects/Character.h"
#include "defence/creeps/objects/Countdown.h"

namespace zelmo {

class AnimController;
class CastleGates;

/// The flying creep. From the end of its track it dives onto the gates. Only water and bursts hurt it.
class Character_Puffer final : public Character {
public:
    float bombDamage = 10;

    Event<Character&> NotifyHitReactComplete;

    /// Bombs the gates and vanishes.
    void OnDiveComplete();

    void OnCreate() override;
    void OnStart() override;
    void OnPause() override;
    void OnResume() override;

private:
    void InitStates() override;
    void handleWaterChanged(Attribute_Basic& sender, int water, int deltaWater) override;
    void handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta) override;

    /// Shows the clip, with the AI on and the health coming back.
    void Act(std::string_view clip);

    void FlyBegin();
    void SpitBegin();
    void DiveBegin();
    void DiveEnd();
    void HitReactBegin();
    void HitReactEnd();
    void DyingBegin();
    void DyingUpdate();

    Ref<AnimController> animController;
    Ref<CastleGates> castleGates;
    Tween dive;
    Countdown dyingTimer;
};

} // namespace zelmo
