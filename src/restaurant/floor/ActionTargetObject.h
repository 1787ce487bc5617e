#pragma once

#include "core/state/StateMachineObject.h"
#include "restaurant/floor/Facing.h"

namespace zelmo {

class Waypoint;

/// Something that the waiter walks to and works on. On entering a state it plays its sprite animator's
/// animation of the same name.
class ActionTargetObject : public StateMachineObject {
public:
    Ref<Waypoint> actionWaypoint;            ///< where he stands meanwhile
    Facing actionOrientation = Facing::Down; ///< and where he looks

protected:
    void Notify_StateBegan(const State& newState, const State* oldState) override;

    /// Whether the pointer went down on its tap area in this frame.
    bool WasTouched() const;
};

} // namespace zelmo
