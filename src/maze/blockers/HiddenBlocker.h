#pragma once

#include "engine/scene/PerRun.h"
#include "maze/blockers/Blocker.h"

namespace zelmo {

class Image;

/// A shutter. A tap on one opens them all for a while, with their tiles scrambled anew.
class HiddenBlocker final : public Blocker {
public:
    /// Seconds until the open shutters close.
    static inline PerRun<float> CurrentTime{0};

    /// Shows the time left. It lies beside the blocker, which has no size while it is open.
    Ref<Image> CountdownImage;

    void BeginCountdown();
    void EndCountdown();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerRelease() override;

    void CountDown();

    bool original = false; ///< it is the one that was tapped, and counts down for all
};

} // namespace zelmo
