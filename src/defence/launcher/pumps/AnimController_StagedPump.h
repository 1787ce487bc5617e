#pragma once

#include "defence/creeps/animation/AnimController.h"

namespace zelmo {

/// Shows the state of the pump on its object, and lights the child "ButtonIndicator" if there is one.
class AnimController_StagedPump final : public AnimController {
    void InitStates() override;
    void OnCreate() override;
    void OnStart() override;

    void Notify_PumpState(const State& newState, const State* oldState);
    void AttachedIdleBegin();
    void PrimedInjectBegin();
    /// Plays the clip named like the state, and moves on when it ends.
    void AddPassingState(const char* name, const char* next);
    void Light(std::string_view clip);

    Ref<SpriteClips> buttonIndicator;
};

} // namespace zelmo
