/*
 * Mirrors the state of the pump in clips. Notify_PumpState hears each state the pump begins and
 * translates it into one of this object's own states, whose begin handler plays the clip. Control
 * runs one way: nothing here changes the pump. The button light is a separate layer that may be
 * missing, so Light checks for it.
 */
#include "defence/launcher/pumps/AnimController_StagedPump.h"

#include "defence/launcher/pumps/Pump.h"
#include "engine/draw/SpriteClips.h"

namespace zelmo {

void AnimController_StagedPump::InitStates()
{
    // These states play the clip of their own name and then wait for the next change. The name is
    // captured by value, because the handler runs long after the loop variable is gone.
    for (const StateName name : {States::Prepare, States::Attach, States::DetachedIdle})
        AddState({.name = name, .OnStateBegin = [this, name] { Play(name.Text()); }});
    AddState({.name = States::AttachedIdle, .OnStateBegin = &AnimController_StagedPump::AttachedIdleBegin});
    AddState({.name = States::PrimedInject, .OnStateBegin = &AnimController_StagedPump::PrimedInjectBegin});
    AddPassingState(States::Detach, States::DetachedIdle);
    AddPassingState(States::BurstRecovery, States::Attach);
}

void AnimController_StagedPump::AddPassingState(StateName name, StateName next)
{
    // Both names are captured by value, since the inner callback runs only when the clip ends,
    // well after this method has returned.
    const auto begin = [this, name, next] { Play(name.Text(), *this, [this, next] { GotoState(next); }); };
    AddState({.name = name, .OnStateBegin = begin});
}

void AnimController_StagedPump::OnCreate()
{
    AnimController::OnCreate();
    buttonIndicator = AddLayer("ButtonIndicator");
    // The indicator stays hidden until the first call of Light that has a clip to start. Nothing
    // in this class hides it again.
    if (buttonIndicator)
        buttonIndicator->visible = false;
}

void AnimController_StagedPump::OnStart()
{
    Get<Pump>()->Register_OnStateBegan(*this, &AnimController_StagedPump::Notify_PumpState);
    GotoState(States::Detach);
}

void AnimController_StagedPump::Notify_PumpState(const State& newState, const State*)
{
    // Pairs of a pump state and the state that shows it. A pump state without a pair, such as
    // pumpFail, leaves the current animation as it is.
    static constexpr std::pair<StateName, StateName> Showing[] = {
        {Pump::States::Idle, States::AttachedIdle},   {Pump::States::Attach, States::Attach},
        {Pump::States::Detach, States::Detach},       {Pump::States::Pump, States::PrimedInject},
        {Pump::States::Burst, States::BurstRecovery}, {Pump::States::Prepare, States::Prepare},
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
    // Passes itself as the end handler, so the clip starts over each time it finishes.
    Play("pumpIdle", *this, &AnimController_StagedPump::PrimedInjectBegin);
    Light("fillButtonLightGreen");
}

void AnimController_StagedPump::Light(std::string_view clip)
{
    // PrimedInjectBegin comes here on each repeat of its clip, and without the second test the
    // light would start over every time.
    if (!buttonIndicator || buttonIndicator->IsPlaying(clip))
        return;
    buttonIndicator->visible = true;
    buttonIndicator->Play(clip);
}

} // namespace zelmo
