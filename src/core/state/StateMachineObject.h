#pragma once

#include "core/services/Lookup.h"
#include "core/state/PauseListener.h"
#include "core/state/StateMachine.h"

namespace zelmo {

class GameDataManager;

/// Base of the components whose behaviour is a set of named states. A subclass adds them in `InitStates` and
/// enters the first one itself, usually when it starts:
///
///     AddState({.name = States::Doused, .OnStateBegin = &Lantern::DousedBegin});
///
/// One that overrides `OnCreate` or `OnUpdate` must call this class's.
class StateMachineObject : public Component, public PauseListener {
public:
    using State = StateMachine::State;
    using StateData = StateMachine::StateData;

    bool pausable = true;

    StateMachineObject() = default;
    /// The copy builds states of its own.
    StateMachineObject(const StateMachineObject& other) : Component(other), pausable(other.pausable) {}

    void AddState(State newState) { stateMachine.AddState(std::move(newState)); }
    void OverrideState(State overrideState) { stateMachine.OverrideState(std::move(overrideState)); }
    virtual bool GotoState(StateName stateName) { return stateMachine.GotoState(stateName); }
    bool IsInState(StateName desiredState) const { return stateMachine.IsInState(desiredState); }
    bool IsStateAvailable(StateName stateName) const { return stateMachine.IsStateAvailable(stateName); }
    StateName CurrentState() const { return stateMachine.CurrentState(); }
    std::string_view GetCurrentStateName() const { return stateMachine.GetCurrentStateName(); }

    /// Null when that state has no record of this type.
    template <class Data = StateData>
    Data* GetStateData(StateName stateName) const
    {
        return dynamic_cast<Data*>(stateMachine.GetStateData(stateName));
    }

    template <class Data = StateData>
    Data* GetStateData() const
    {
        return dynamic_cast<Data*>(stateMachine.GetStateData());
    }

    /// The handler takes `(const State& newState, const State* oldState)` or nothing.
    template <class Owner, class Handler>
    void Register_OnStateBegan(Owner& owner, Handler notify)
    {
        stateMachine.OnStateBegan.Add(owner, std::move(notify));
    }

    void Unregister_OnStateBegan(const Tracked& owner) { stateMachine.OnStateBegan.Remove(owner); }

    void OnCreate() override;
    void OnUpdate() override;
    /// Stops the per-frame steps, but not changes of state.
    void OnPause() override { paused = paused || pausable; }
    void OnResume() override { paused = false; }

protected:
    virtual void InitStates() {}
    virtual void Notify_StateBegan(const State& /*newState*/, const State* /*oldState*/) {}

    /// These three are null, after a warning, when there is none. A subclass finds other services and its
    /// game's sound manager through a `Lookup` of its own.
    SceneObject* StaticGlobals() { return staticGlobals; }
    SceneObject* LevelGlobals() { return levelGlobals; }
    GameDataManager* GetGameDataManager();

    bool paused = false;

private:
    StateMachine stateMachine{*this};
    Lookup<SceneObject> staticGlobals;
    Lookup<SceneObject> levelGlobals{"LevelGlobals"};
    Lookup<GameDataManager> gameDataManager;
};

} // namespace zelmo
