/*
 * Keeps a component's states by name and moves it from one to the next: the guards are asked
 * first, then the end handler, the begin handler and the listeners are called. A request by name
 * ends in the overload that takes a pointer, and a handler may enter that again while a change is
 * running. `bTransition` marks the running change and `queuedTransition` holds a nested request,
 * and when both are set a further request is refused.
 */
#include "core/state/StateMachine.h"

#include "engine/platform/Log.h"

namespace zelmo {

void StateMachine::AddState(State newState)
{
    const auto state = std::make_shared<const State>(std::move(newState));
    // A duplicate leaves the earlier state in place. `newState` has been moved from by now, so the
    // key has to come from `state`.
    if (!stateList.emplace(state->name.Text(), state).second)
        Log::Error("AddState: Attempted to add duplicate state: {} Use OverrideState if this is intentional.",
                   state->name.Text());
}

void StateMachine::OverrideState(State overrideState)
{
    const auto state = std::make_shared<const State>(std::move(overrideState));
    // `second` is true when there was nothing to replace; the state is added all the same and the
    // error is logged.
    if (stateList.insert_or_assign(state->name.Text(), state).second)
        Log::Error("OverrideState: Attempted to override non-existing state: {} "
                   "Use AddState if this is intentional.",
                   state->name.Text());
}

bool StateMachine::GotoState(StateName stateName)
{
    const auto entry = stateList.find(stateName.Text());
    if (entry == stateList.end()) {
        Log::Error("GotoState: Unable to find state: {}", stateName.Text());
        return false;
    }
    return GotoState(entry->second);
}

bool StateMachine::GotoState(StatePointer newState)
{
    // Names are compared, not objects, so after an override of the current state the old object
    // stays in use until the state is left and entered again.
    if (IsInState(newState->name))
        return true;
    if (bTransition && queuedTransition) {
        Log::Warning("StateMachine:GotoState: Transition within transition not allowed. "
                     "Transitioning: {} Requested: {} Queued: {}",
                     currentState->name.Text(), newState->name.Text(), queuedTransition->name.Text());
        return false;
    }
    if (bTransition)
        queuedTransition = newState;
    if (!GuardsAllow(*newState))
        return false;

    // Going from idle to walk, whose begin handler asks for run: the inner call changes walk to
    // run and empties the queue, then listeners hear of walk, and the outer call returns true with
    // run current.
    RunTransition(newState);
    // What is still queued is this very request, or an inner one that a guard refused and gets another try.
    const StatePointer queued = std::exchange(queuedTransition, nullptr);
    return !queued || GotoState(queued);
}

bool StateMachine::GuardsAllow(const State& newState) const
{
    // A missing guard allows the change. The state being left is asked first, and its refusal
    // means that the new one is not asked.
    if (currentState && currentState->IsTransitionOutAllowed &&
        !currentState->IsTransitionOutAllowed(owner, newState))
        return false;
    return !newState.IsTransitionInAllowed || newState.IsTransitionInAllowed(owner, currentState.get());
}

void StateMachine::RunTransition(const StatePointer& newState)
{
    bTransition = true;
    // The local pointer keeps the old state alive through its end handler, even if it is
    // overridden there.
    const StatePointer endState = std::exchange(currentState, newState);
    if (endState && endState->OnStateEnd)
        endState->OnStateEnd(owner, *newState, *endState);
    // The end handler may have moved on, and then that state begins once more in place of the new one.
    if (const StatePointer beginning = currentState; beginning->OnStateBegin)
        beginning->OnStateBegin(owner, *newState, endState.get());
    OnStateBegan(*newState, endState.get());
    bTransition = false;
}

bool StateMachine::IsInState(StateName desiredState) const
{
    return currentState && !desiredState.Empty() && currentState->name == desiredState;
}

StateMachine::StateData* StateMachine::GetStateData(StateName stateName) const
{
    const auto entry = stateList.find(stateName.Text());
    return entry == stateList.end() ? nullptr : entry->second->data.get();
}

void StateMachine::Update()
{
    // The copy keeps the state alive while its handler changes or overrides it. A state entered
    // here is first updated by the next call.
    if (const StatePointer state = currentState; state && state->OnStateUpdate)
        state->OnStateUpdate(owner, *state);
}

} // namespace zelmo
