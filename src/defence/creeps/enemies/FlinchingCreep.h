#pragma once

#include "defence/creeps/objects/Character.h"
#include "defence/creeps/objects/Countdown.h"

namespace zelmo {

class AnimController;

/// Base of the creeps that flinch, die in a short dying phase and then remove themselves. Its states
/// "hit_react", "dying" and "dead" come last in those of each kind.
class FlinchingCreep : public Character {
public:
    Event<Character&> NotifyHitReactComplete;

    void OnCreate() override;

protected:
    explicit FlinchingCreep(float dyingTime) : dyingTime(dyingTime) {}

    void AddFlinchAndDeathStates();
    /// The clip of a flinch, which ends it.
    virtual std::string_view FlinchClip() const = 0;
    virtual void HitReactBegin();
    /// Takes it out of the game, and ends the phase after the dying time.
    virtual void DyingBegin();
    /// Lets the health come back and shows the clip.
    void Act(std::string_view clip);

    Ref<AnimController> animController;

private:
    void HitReactEnd();
    void DyingUpdate();

    float dyingTime;
    Countdown dyingTimer;
};

} // namespace zelmo
