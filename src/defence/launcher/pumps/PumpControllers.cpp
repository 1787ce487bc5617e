/*
 * Translates touches and pump events into states, whose begin, update and end handlers then start
 * and stop the pump. The finger handlers never call the pump themselves, so every way out of a
 * pumping state, be it a lifted finger, a slide or a pause, stops it through the same end handler.
 * Each control fetches its pump in OnCreate and uses it unchecked, so the object must carry one.
 */
#include "defence/launcher/pumps/PumpControllers.h"

#include "defence/launcher/pumps/Pump.h"

namespace zelmo {

bool PumpController::Answer(StateName state)
{
    GotoState(state);
    // The result does not depend on whether the state change was accepted, only on the setting.
    return bConsumeInput;
}

void Controller_Pump::InitStates()
{
    AddState({.name = States::Idle});
    // The calls go through Pump, whose StartPump and StopPump are not virtual. They only ask for a
    // state, whatever pump type is on the object.
    AddState({.name = States::Pump,
              .OnStateBegin = [this] { pump->StartPump(); },
              .OnStateEnd = [this] { pump->StopPump(); }});
}

void Controller_Pump::OnCreate()
{
    Controller::OnCreate();
    pump = Get<Pump>();
}

void Controller_Pump::RegisterInputEvents()
{
    inputListener->OnFingerDown.Add(*this, &Controller_Pump::Input_OnFingerDown);
    inputListener->OnFingerUp.Add(*this, &Controller_Pump::Input_OnFingerUp);
}

/// A finger that is lifted during the pause goes unheard, so the pause lets go of the pump.
void Controller_Pump::OnPause()
{
    Controller::OnPause();
    Input_OnFingerUp();
}

void Controller_StagedPump::InitStates()
{
    AddState({.name = States::Idle});
    AddState({.name = States::Touch,
              .OnStateBegin = [this] { stagedPump->StartPump(); },
              .OnStateUpdate = &Controller_StagedPump::TouchUpdate,
              .OnStateEnd = [this] { stagedPump->StopPump(); }});
    // Cancel lasts until its next update. Its work is done by the end handler of Touch, which runs
    // on the way in.
    AddState({.name = States::Cancel, .OnStateUpdate = [this] { GotoState(States::Idle); }});
}

void Controller_StagedPump::OnCreate()
{
    Controller::OnCreate();
    stagedPump = Get<StagedPump>();
}

void Controller_StagedPump::RegisterInputEvents()
{
    inputListener->OnFingerDown.Add(*this, &Controller_StagedPump::Input_OnFingerDown);
    inputListener->OnFingerUp.Add(*this, &Controller_StagedPump::Input_OnFingerUp);
    inputListener->OnFingerMove.Add(*this, &Controller_StagedPump::Input_OnFingerMove);
}

void Controller_StagedPump::OnPause()
{
    Controller::OnPause();
    // Lets go of the pump as if the finger had been lifted, for it may be lifted unheard during
    // the pause.
    Input_OnFingerUp();
}

bool Controller_StagedPump::Input_OnFingerUp()
{
    // After a slide off the pump, or a pause, the finger comes up with Touch already over, and
    // there is nothing left to cancel.
    return IsInState(States::Touch) ? Answer(States::Cancel) : bConsumeInput;
}

bool Controller_StagedPump::Input_OnFingerMove(int, Vec2 fingerPos)
{
    // A move that stays on the pump changes nothing; one that leaves it cancels the hold.
    return inputListener->DoesPositionImpact(fingerPos) ? bConsumeInput : Answer(States::Cancel);
}

void Controller_StagedPump::TouchUpdate()
{
    // Presses again whenever the pump has fallen back to "idle" under a resting finger, as after a
    // new balloon was attached. Without a balloon the pump refuses, and the next update tries
    // again.
    if (stagedPump->IsInState(Pump::States::Idle))
        stagedPump->StartPump();
}

void Controller_AutoFillPump::InitStates()
{
    AddState({.name = States::Idle});
    AddState({.name = States::Pump,
              .OnStateUpdate = [this] { stagedPump->StartPump(); },
              .OnStateEnd = [this] { stagedPump->StopPump(); }});
}

void Controller_AutoFillPump::OnCreate()
{
    Controller::OnCreate();
    stagedPump = Get<StagedPump>();
    stagedPump->NotifyAttach.Add(*this, &Controller_AutoFillPump::HandleAttach);
    stagedPump->NotifyDetach.Add(*this, &Controller_AutoFillPump::HandleDetach);
}

void Controller_AutoFillPump::OnStart()
{
    Controller::OnStart();
    GotoState(AutoStart ? States::Pump : States::Idle);
}

void Controller_AutoFillPump::RegisterInputEvents()
{
    inputListener->OnFingerDown.Add(*this, &Controller_AutoFillPump::Input_OnFingerDown);
}

void Controller_AutoFillPump::HandleAttach()
{
    // Without AutoStart the state is left alone, so a control that is already in "pump" carries on
    // with the new balloon.
    if (AutoStart)
        GotoState(States::Pump);
}

void Controller_AutoFillPump::HandleDetach(bool balloonBurst)
{
    // The cause of the detaching picks the setting that counts. With neither it nor
    // ReenableOnDetach set, the state stays as it was.
    if (balloonBurst ? BurstDisablesPump : ThrowDisablesPump)
        GotoState(States::Idle);
    // Comes second and therefore wins: with BurstDisablesPump also set, a burst goes to "idle" and
    // straight back to "pump".
    if (ReenableOnDetach)
        GotoState(States::Pump);
}

} // namespace zelmo
