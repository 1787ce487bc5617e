#include "defence/launcher/pumps/PumpControllers.h"

#include "defence/launcher/pumps/Pump.h"

namespace zelmo {

bool PumpController::Answer(std::string_view state)
{
    GotoState(state);
    return bConsumeInput;
}

void Controller_Pump::InitStates()
{
    AddState({.name = "idle"});
    AddState({.name = "pump",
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
    AddState({.name = "idle"});
    AddState({.name = "touch",
              .OnStateBegin = [this] { stagedPump->StartPump(); },
              .OnStateUpdate = &Controller_StagedPump::TouchUpdate,
              .OnStateEnd = [this] { stagedPump->StopPump(); }});
    AddState({.name = "cancel", .OnStateUpdate = [this] { GotoState("idle"); }});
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
    Input_OnFingerUp();
}

bool Controller_StagedPump::Input_OnFingerUp()
{
    return IsInState("touch") ? Answer("cancel") : bConsumeInput;
}

bool Controller_StagedPump::Input_OnFingerMove(int, Vec2 fingerPos)
{
    return inputListener->DoesPositionImpact(fingerPos) ? bConsumeInput : Answer("cancel");
}

void Controller_StagedPump::TouchUpdate()
{
    if (stagedPump->IsInState("idle"))
        stagedPump->StartPump();
}

void Controller_AutoFillPump::InitStates()
{
    AddState({.name = "idle"});
    AddState({.name = "pump",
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
    GotoState(AutoStart ? StateName("pump") : StateName("idle"));
}

void Controller_AutoFillPump::RegisterInputEvents()
{
    inputListener->OnFingerDown.Add(*this, &Controller_AutoFillPump::Input_OnFingerDown);
}

void Controller_AutoFillPump::HandleAttach()
{
    if (AutoStart)
        GotoState("pump");
}

void Controller_AutoFillPump::HandleDetach(bool balloonBurst)
{
    if (balloonBurst ? BurstDisablesPump : ThrowDisablesPump)
        GotoState("idle");
    if (ReenableOnDetach)
        GotoState("pump");
}

} // namespace zelmo
