/*
 * Connects a component's creation and per-frame update to its state machine, which rests while the
 * component is paused.
 */
#include "core/state/StateMachineObject.h"

#include "core/save/GameDataManager.h"

namespace zelmo {

void StateMachineObject::OnCreate()
{
    // Listening starts afterwards, so a state entered inside `InitStates` does not reach
    // `Notify_StateBegan`.
    InitStates();
    Register_OnStateBegan(*this, &StateMachineObject::Notify_StateBegan);
}

void StateMachineObject::OnUpdate()
{
    if (!paused)
        stateMachine.Update();
}

GameDataManager* StateMachineObject::GetGameDataManager()
{
    return gameDataManager;
}

} // namespace zelmo
