/*
 * Runs the filling of a balloon as a state machine, in a steady and a stroked form. The "pump"
 * state is entered only through MayPump, and its begin, update and end call virtual steps that the
 * staged pumps replace. The sound loop belongs to that state: it starts at begin, stops at end,
 * and is let go during a pause. A stroke may burst the balloon and so leave the state in the
 * middle of a step.
 */
#include "defence/launcher/pumps/Pump.h"

#include "defence/launcher/balloon/Balloon.h"
#include "engine/scene/Time.h"

namespace zelmo {

void Pump::InitStates()
{
    AddState({.name = States::Idle});
    AddState({.name = States::Pump,
              .OnStateBegin = &Pump::PumpBegin,
              .OnStateUpdate = &Pump::PumpUpdate,
              .OnStateEnd = &Pump::PumpEnd,
              .IsTransitionInAllowed = &Pump::MayPump});
    // Failing is only a way into detaching: with a balloon attached, DetachBalloon moves on to
    // "detach" at once.
    AddState({.name = States::PumpFail, .OnStateBegin = [this] { DetachBalloon(false); }});
    // Detach and Burst last until their first update, which asks for "idle". This is the plain
    // StopPump, which is not virtual, so a staged pump gets the same state change here.
    AddState({.name = States::Detach, .OnStateUpdate = &Pump::StopPump});
    AddState({.name = States::Burst, .OnStateUpdate = &Pump::StopPump});
    AddState({.name = States::Attach});
    AddState({.name = States::Prepare});
}

bool Pump::MayPump(const State* oldState) const
{
    return balloon_attached && oldState &&
           (oldState->name == States::Idle || oldState->name == States::Attach);
}

void Pump::AttachBalloon(Balloon* newBalloon)
{
    if (!newBalloon)
        return;
    // The balloon is stored before the state changes, so that whoever hears of "attach" can
    // already find it and start pumping.
    balloon_attached = newBalloon;
    GotoState(States::Attach);
    NotifyAttach();
}

void Pump::DetachBalloon(bool balloonBurst)
{
    if (!balloon_attached)
        return;
    // Cleared before anyone is told, so listeners see an empty pump and a nested call returns at
    // the check above. The state change that follows ends "pump", and with it the sound.
    balloon_attached = nullptr;
    NotifyDetach(balloonBurst);
    GotoState(balloonBurst ? States::Burst : States::Detach);
}

void Pump::PumpBegin()
{
    HoldSound();
}

void Pump::PumpUpdate()
{
    if (balloon_attached)
        balloon_attached->FillBalloon(fillRate, Time::Delta());
}

void Pump::PumpEnd()
{
    ReleaseSound();
}

void Pump::OnPause()
{
    StateMachineObject::OnPause();
    ReleaseSound();
}

void Pump::OnResume()
{
    StateMachineObject::OnResume();
    if (IsInState(States::Pump))
        HoldSound();
}

void Pump::HoldSound()
{
    // A manager in soundHeldAt means that the loop is running, so a second hold does not start it
    // twice.
    if (soundHeldAt)
        return;
    soundHeldAt = SoundManager_DF::Find();
    if (soundHeldAt)
        soundHeldAt->PlayLoop(pumpSound);
}

void Pump::ReleaseSound()
{
    // Emptying the reference first makes a repeated release harmless, as when a paused pump is
    // destroyed.
    if (SoundManager_DF* sounds = std::exchange(soundHeldAt, nullptr))
        sounds->StopLoop(pumpSound);
}

void StagedPump::StartPump()
{
    bPumpActive = true;
    // The timer counts down. With the default times and a stage multiplier of 1, a press may
    // cancel once 0.2 or less of the 0.3 seconds is left, which is 0.1 seconds into the cycle.
    const bool cancels = allowStartPumpCancels && pumpTimer <= pumpCycleTime - startPumpCancelTime;
    if (IsInState(States::Pump) && !cancels) {
        bQueuedPump = bQueuePump;
        return;
    }
    // Going through "idle" ends the running cycle, clears the owed stroke and meets the condition
    // of MayPump. Without a balloon the second request is refused and the pump stays idle.
    GotoState(States::Idle);
    GotoState(States::Pump);
}

/// The sound starts first, so that a stroke which bursts the balloon stops it again.
void StagedPump::PumpBegin()
{
    Pump::PumpBegin();
    Stroke();
}

void StagedPump::PumpUpdate()
{
    if (!CycleEnds())
        return;
    // The exchange stands first so that an owed press is used up even while the pump is held.
    // Several presses in one cycle thus earn one stroke.
    if (std::exchange(bQueuedPump, false) || bPumpActive)
        Stroke();
    else
        GotoState(States::Idle);
}

void StagedPump::PumpEnd()
{
    bQueuedPump = false;
    Pump::PumpEnd();
}

void StagedPump::Stroke()
{
    if (Balloon* balloon = Balloon_attached())
        balloon->PumpBalloon();
    StartCycle();
}

void StagedPump::StartCycle()
{
    // The balloon is fetched again here, because the stroke just made may have detached it.
    // Without a balloon or a stage the multiplier is 1; one of 1.5 makes 0.3 seconds into 0.45.
    const auto* stage = IsBalloonAttached() ? Balloon_attached()->CurrentStage() : nullptr;
    pumpTimer = pumpCycleTime * (stage ? stage->pumpCycleMultiplier : 1);
}

bool StagedPump::CycleEnds()
{
    pumpTimer -= Time::Delta();
    return pumpTimer <= TimeTolerance;
}

void StagedPump_StopRelease::PumpBegin()
{
    StartCycle();
    // Skips the begin of StagedPump, which would stroke at once.
    Pump::PumpBegin();
}

void StagedPump_StopRelease::PumpUpdate()
{
    // No held flag is tested, since this pump's StopPump leaves the "pump" state directly and so
    // ends the updates.
    if (CycleEnds())
        Stroke();
}

} // namespace zelmo
