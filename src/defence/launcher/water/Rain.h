#pragma once

/// Sources of water other than balloons. Each sprays through the `DropletGenerator` on its object.

#include "core/state/StateMachineObject.h"

namespace zelmo {

class Attribute_Basic;
class DropletGenerator;
class InputListener;
class ProgressBar;

/// Gathers water in its `Attribute_Basic` while it is "idle", and lets it all fall as "rain" when touched.
class RainCloud final : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Idle{"idle"};
        static constexpr StateName Rain{"rain"};
    };

    Vec3 baseInitialVelocity{0};
    float tickTime = 0.1F; ///< seconds
    int numDropsPerTick = 1;
    Ref<InputListener> inputListener; ///< the one on its own object when not set

private:
    void InitStates() override;
    void OnStart() override;
    void OnUpdate() override;

    bool Input_OnFingerDown();
    void RainBegin();
    void RainUpdate();
    bool HasWaterForTick() const;

    float tickTimer = 0;
    Ref<DropletGenerator> dropletGenerator;
    Ref<Attribute_Basic> attr_basic;
    Ref<ProgressBar> waterMeter;
};

/// Sprays at regular intervals.
class RainMaker final : public Component {
public:
    float frequency = 2; ///< seconds between two sprays
    int numDrops = 10;
    int maxDrops = -1; ///< it stops once it has sprayed more than this; -1 for never

private:
    void OnStart() override;
    void OnUpdate() override;

    float timer = 0;
    int totalDrops = 0;
    Ref<DropletGenerator> dropletGenerator;
};

} // namespace zelmo
