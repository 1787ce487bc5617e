#pragma once

#include "core/state/PauseListener.h"
#include "engine/scene/Component.h"

namespace zelmo {

class Attribute_Basic;
class TrackObject;

/// A passing effect on the track object that it is added or copied to. It removes itself.
class Condition : public Component, public PauseListener {
public:
    static constexpr bool Copyable = true;

    float duration = 1; ///< seconds left; one that starts below 0 never runs out

    void OnPause() override { paused = true; }
    void OnResume() override { paused = false; }

protected:
    void OnStart() override;

    /// This frame's time, or none of it during a pause.
    float ElapsedTime() const;

    Ref<TrackObject> trackObject;

private:
    Routine Expire();

    bool paused = false;
};

/// Takes health at intervals until it runs out or is put out.
class Condition_Burning final : public Condition {
public:
    float damagePerTick = 1;
    float damagePeriod = 1;     ///< seconds
    int waterToExtinguish = -1; ///< 0 or less: water does not put it out

private:
    void OnStart() override;

    Routine Burn();
    void handleWaterChanged(Attribute_Basic& sender, int water, int waterDelta);

    int absorbedWater = 0;
};

/// Scales the speed along the track. Several of them multiply.
class Condition_Slow final : public Condition {
public:
    float slowAmount = 0.5F; ///< read once, at the start

private:
    void OnStart() override;
    void OnDestroy() override;

    float appliedFactor = 1;
};

} // namespace zelmo
