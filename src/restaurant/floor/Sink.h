#pragma once

#include "restaurant/GameController.h"
#include "restaurant/floor/ActionTargetObject.h"

namespace zelmo {

class ParticleEmitter;

/// Where carried dishes go. It bubbles for a moment in "wash", and is then "ready".
class Sink final : public ActionTargetObject {
public:
    struct States {
        static constexpr StateName Ready{"ready"};
        static constexpr StateName Wash{"wash"};
    };

private:
    void InitStates() override;
    void OnStart() override;
    void OnUpdate() override;

    void WashBegin();
    void WashEnd();

    Ref<ParticleEmitter> particleSystem;
    ControllerLookup gameController;
};

} // namespace zelmo
