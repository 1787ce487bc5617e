#include "defence/launcher/pumps/Pump.h"

#include "defence/launcher/balloon/Balloon.h"
#include "engine/scene/Time.h"

namespace zelmo {

void Pump::InitStates()
{
    AddState({.name = "idle"});
    AddState({.name = "pump",
              .OnStateBegin = &Pump::PumpBegin,
              .OnStateUpdate = &Pump::PumpUpdate,
              .OnStateEnd = &Pump::PumpEnd,
              .IsTransitionInAllowed = &Pump::MayPump});
    AddState({.name = "pumpFail", .OnStateBegin = [this] { DetachBalloon(false); }});
    AddState({.name = "detach", .OnStateUpdate = &Pump::StopPump});
    AddState({.name = "burst", .OnStateUpdate = &Pump::StopPump});
    AddState({.name = "attach"});
    AddState({.name = "prepare"});
}

bool Pump::MayPump(const State* oldState) const
{
    return balloon_attached && oldState && (oldState->name == "idle" || oldState->name == "attach");
}

void Pump::AttachBalloon(Balloon* newBalloon)
{
    if (!newBalloon)
        return;
    balloon_attached = newBalloon;
    GotoState("attach");
    NotifyAttach();
}

void Pump::DetachBalloon(bool balloonBurst)
{
    if (!balloon_attached)
        return;
    balloon_attached = nullptr;
    NotifyDetach(balloonBurst);
    GotoState(balloonBurst ? "burst" : "detach");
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
    if (IsInState("pump"))
        HoldSound();
}

void Pump::HoldSound()
{
    if (soundHeldAt)
        return;
    soundHeldAt = SoundManager_DF::Find();
    if (soundHeldAt)
        soundHeldAt->PlayLoop(pumpSound);
}

void Pump::ReleaseSound()
{
    if (SoundManager_DF* sounds = std::exchange(soundHeldAt, nullptr))
        sounds->StopLoop(pumpSound);
}

void StagedPump::StartPump()
{
    bPumpActive = true;
    const bool cancels = allowStartPumpCancels && pumpTimer <= pumpCycleTime - startPumpCancelTime;
    if (IsInState("pump") && !cancels) {
        bQueuedPump = bQueuePump;
        return;
    }
    GotoState("idle");
    GotoState("pump");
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
    if (std::exchange(bQueuedPump, false) || bPumpActive)
        Stroke();
    else
        GotoState("idle");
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
    Pump::PumpBegin();
}

void StagedPump_StopRelease::PumpUpdate()
{
    if (CycleEnds())
        Stroke();
}

} // namespace zelmo
