#pragma once

#include "core/state/StateMachineObject.h"
#include "defence/level/SoundManager_DF.h"

namespace zelmo {

class Balloon;

/// Fills the balloon that a launcher holds, evenly for as long as it is in "pump". The launcher takes it
/// through "prepare", "attach" and "idle" with each balloon, and through "detach" or "burst" when that
/// leaves.
class Pump : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Idle{"idle"};
        static constexpr StateName Pump{"pump"};
        static constexpr StateName PumpFail{"pumpFail"};
        static constexpr StateName Detach{"detach"};
        static constexpr StateName Burst{"burst"};
        static constexpr StateName Attach{"attach"};
        static constexpr StateName Prepare{"prepare"};
    };

    float fillRate = 40; ///< volume a second
    DefenceSound pumpSound = DefenceSound::CON_Fill;

    Event<> NotifyAttach;
    /// With whether the balloon burst.
    Event<bool> NotifyDetach;

    /// Refused without a balloon.
    void StartPump() { GotoState(States::Pump); }
    void StopPump() { GotoState(States::Idle); }

    Balloon* Balloon_attached() const { return balloon_attached; }
    bool IsBalloonAttached() const { return balloon_attached; }
    void PrepareAttach() { GotoState(States::Prepare); }
    void AttachBalloon(Balloon* newBalloon);
    void FinishAttach() { GotoState(States::Idle); }
    void DetachBalloon(bool balloonBurst);

protected:
    /// The steps of "pump". The base's begin and end hold and release the sound.
    virtual void PumpBegin();
    virtual void PumpUpdate();
    virtual void PumpEnd();

private:
    void InitStates() override;
    void OnDestroy() override { ReleaseSound(); }
    void OnPause() override;
    void OnResume() override;

    bool MayPump(const State* oldState) const;
    void HoldSound();
    void ReleaseSound();

    Ref<Balloon> balloon_attached;
    Ref<SoundManager_DF> soundHeldAt;
};

/// Fills in strokes: one at the press, and one after each cycle while the pump is held or a press is owed.
class StagedPump : public Pump {
public:
    float pumpCycleTime = 0.3F;         ///< seconds, times the multiplier of the balloon's stage
    float startPumpCancelTime = 0.1F;   ///< seconds into a cycle from which a press may restart it
    bool allowStartPumpCancels = false; ///< whether a press may restart a cycle at all
    bool bQueuePump = true;             ///< whether a press during a cycle is owed a stroke

    /// These stand beside the plain pump's two, which only ask for a state.
    virtual void StartPump();
    virtual void StopPump() { bPumpActive = false; }

protected:
    void PumpBegin() override;
    void PumpUpdate() override;
    void PumpEnd() override;

    void Stroke();
    void StartCycle();
    /// Takes this frame's time off the cycle, and says whether that has ended it.
    bool CycleEnds();

private:
    bool bPumpActive = false;
    bool bQueuedPump = false;
    float pumpTimer = 0;
};

/// Strokes only while it is held, first after one whole cycle.
class StagedPump_StopRelease final : public StagedPump {
public:
    void StartPump() override { Pump::StartPump(); }
    void StopPump() override { Pump::StopPump(); }

private:
    void PumpBegin() override;
    void PumpUpdate() override;
};

} // namespace zelmo
