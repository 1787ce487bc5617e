#pragma once

#include "core/state/PauseListener.h"
#include "engine/scene/Component.h"

namespace zelmo {

class Contraption;
class SpriteClips;

/// A finger that reminds the player of the pump. It sits two levels below the object that holds the pump and
/// the contraption, which in a level is the castle gates.
class TutorialFingerOverlay : public Component, public PauseListener {
public:
    void OnPause() override;
    void OnResume() override;

protected:
    void OnStart() override;

    virtual void PumpTouched() = 0;
    SceneObject& Gates() const { return *Object().Parent()->Parent(); }

    Ref<SpriteClips> sprite;
};

/// Appears after three balloons in a row were thrown without being pumped up a stage.
class TutorialFingerOverlay_NumThrows final : public TutorialFingerOverlay {
    void OnStart() override;
    void PumpTouched() override;

    void CountThrow(const Contraption& contraption);

    int consecutiveStageOneBalloons = 0;
};

/// Appears when the pump has been left alone for a while.
class TutorialFingerOverlay_Timer final : public TutorialFingerOverlay {
public:
    float timeOutTime = 10; ///< seconds

private:
    void OnUpdate() override;
    void PumpTouched() override { timeFromLastPump = 0; }

    float timeFromLastPump = 0;
};

} // namespace zelmo
