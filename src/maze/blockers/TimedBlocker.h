#pragma once

#include "engine/scene/PerRun.h"
#include "maze/blockers/Blocker.h"

namespace zelmo {

class Image;

/// An hourglass, which opens some time after it is tapped. Only one runs at a time.
class TimedBlocker final : public Blocker {
public:
    /// A countdown is running, so that no other may start.
    static inline PerRun<bool> BlockOtherTiles{false};

    float Countdown = 8;            ///< seconds
    Ref<SceneObject> BlockedSprite; ///< shows while another one runs
    Ref<SceneObject> TimerSprite;
    Ref<Image> CountdownImage; ///< shows the time left

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerRelease() override;

    void CountDown();

    float timer = 0;
    bool timerActive = false;
};

} // namespace zelmo
