#pragma once

#include "defence/creeps/animation/AnimController.h"

namespace zelmo {

/// Shows the state of the pump on its object, and lights the child "ButtonIndicator" if there is one.
class AnimController_StagedPump final : public AnimController {
public:
    struct States {
        static constexpr StateName Detach{"detach"};
        static constexpr StateName DetachedIdle{"detachedIdle"};
        static constexpr StateName BurstRecovery{"burstRecovery"};
        static constexpr StateName Attach{"attach"};
        static constexpr StateName AttachedIdle{"attachedIdle"};
        static constexpr StateName Prepare{"prepare"};
        static constexpr StateName PrimedInject{"primedInject"};
    };

private:
    void InitStates() override;
    void OnCreate() override;
    void OnStart() override;

    void Notify_PumpState(const State& newState, const State* oldState);
    void AttachedIdleBegin();
    void PrimedInjectBegin();
    /// Plays the clip named like the state, and moves on when it ends.
    void AddPassingState(StateName name, StateName next);
    void Light(std::string_view clip);

    Ref<SpriteClips> buttonIndicator;
};

} // namespace zelmo
