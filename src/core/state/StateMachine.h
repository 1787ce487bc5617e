#pragma once

#include "core/state/StateHandler.h"
#include "core/state/StateName.h"

#include <map>
#include <memory>
#include <string_view>

namespace zelmo {

/// Named states of one component.
///
/// A change that is requested while another is running is carried out at once, inside it, and listeners hear
/// of the inner change first. A request from within such an inner change is refused.
class StateMachine {
public:
    /// Base of a record that a state carries for its handlers.
    struct StateData {
        virtual ~StateData() = default;
    };

    struct State {
        StateName name;
        std::shared_ptr<StateData> data;
        /// With the state being entered and the one being left, which is null the first time.
        StateHandler<void, const State&, const State*> OnStateBegin;
        StateHandler<void, const State&> OnStateUpdate;
        /// With the state being entered, which is current already, and this one.
        StateHandler<void, const State&, const State&> OnStateEnd;
        StateHandler<bool, const State*> IsTransitionInAllowed;
        StateHandler<bool, const State&> IsTransitionOutAllowed;
    };

    /// With the new state and the old one.
    Event<const State&, const State*> OnStateBegan;

    explicit StateMachine(Component& owner) : owner(owner) {}
    StateMachine(const StateMachine&) = delete;

    void AddState(State newState);
    void OverrideState(State overrideState);

    /// False when there is no such state or the change was refused. Asking for the current state does
    /// nothing.
    bool GotoState(StateName stateName);
    bool IsInState(StateName desiredState) const;
    bool IsStateAvailable(StateName stateName) const { return stateList.contains(stateName.Text()); }
    /// Empty before the first change.
    StateName CurrentState() const { return currentState ? currentState->name : StateName(); }
    /// The text of `CurrentState`, as logs and messages carry it.
    std::string_view GetCurrentStateName() const { return CurrentState().Text(); }
    StateData* GetStateData(StateName stateName) const;
    StateData* GetStateData() const { return currentState ? currentState->data.get() : nullptr; }

    void Update();

private:
    /// Shared, because a state may be overridden while it is current or its handlers run.
    using StatePointer = std::shared_ptr<const State>;

    bool GotoState(StatePointer newState);
    bool GuardsAllow(const State& newState) const;
    void RunTransition(const StatePointer& newState);

    Component& owner;
    std::map<std::string_view, StatePointer> stateList;
    StatePointer currentState;
    StatePointer queuedTransition;
    bool bTransition = false;
};

} // namespace zelmo
