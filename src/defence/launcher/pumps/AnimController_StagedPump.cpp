#include "defence/launcher/pumps/AnimController_StagedPump.h"

#include "defence/launcher/pumps/Pump.h"
#include "engine/draw/SpriteClips.h"

namespace zelmo {

void AnimController_StagedPump::InitStates()
{
    for (const char* name : {"prepare", "attach", "detachedIdle"})
        AddState({.name = name, .OnStateBegin = [this, name] { Play(name); }});
    AddState({.name = "attachedIdle", .OnStateBegin = &AnimController_StagedPump::AttachedIdleBegin});
    AddState({.name = "primedInject", .OnStateBegin = &AnimController_StagedPump::PrimedInjectBegin});
    AddPassingState("detach", "detachedIdle");
    AddPassingState("burstRecovery", "attach");
}

void AnimController_StagedPump::AddPassingState(const char* name, const char* next)
{
    const auto begin = [this, name, next] { Play(name, *this, [this, next] { GotoState(next); }); };
    AddState({.name = name, .OnStateBegin = begin});
}

void AnimController_StagedPump::OnCreate()
{
    AnimController::OnCreate();
    buttonIndicator = AddLayer("ButtonIndicator");
    if (buttonIndicator)
        buttonIndicator->visible = false;
}

void AnimController_StagedPump::OnStart()
{
    Get<Pump>()->Register_OnStateBegan(*this, &AnimController_StagedPump::Notify_PumpState);
    GotoState("detach");
}

void AnimController_StagedPump::Notify_PumpState(const State& newState, const State*)
{
    static constexpr std::pair<std::string_view, std::string_view> Showing[] = {
        {"idle", "attachedIdle"}, {"attach", "attach"},       {"detach", "detach"},
        {"pump", "primedInject"}, {"burst", "burstRecovery"}, {"prepare", "prepare"},
    };
    for (const auto& [pumpState, ownState] : Showing)
        if (pumpState == newState.name)
            GotoState(ownState);
}

void AnimController_StagedPump::AttachedIdleBegin()
{
    Play("attachedIdle");
    Light("fillButtonLight");
}

void AnimController_StagedPump::PrimedInjectBegin()
{
    Play("pumpIdle", *this, &AnimController_StagedPump::PrimedInjectBegin);
    Light("fillButtonLightGreen");
}

void AnimController_StagedPump::Light(std::string_view clip)
{
    if (!buttonIndicator || buttonIndicator->IsPlaying(clip))
        return;
    buttonIndicator->visible = true;
    buttonIndicator->Play(clip);
}

} // namespace zelmo
