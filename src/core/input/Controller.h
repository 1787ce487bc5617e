#pragma once

#include "core/input/InputListener.h"
#include "core/state/StateMachineObject.h"

namespace zelmo {

/// Base of the state-driven components that answer touches. Their handlers are subscribed from the start on,
/// except during a pause. A subclass that overrides `OnStart` must call this class's.
class Controller : public StateMachineObject {
public:
    Ref<InputListener> inputListener; ///< the one on its own object when not set

    /// A movement in screen pixels, in the main camera's world units.
    static Vec3 ScreenToWorldVector(Vec2 delta);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPause() override;
    void OnResume() override;

protected:
    /// Subscribe methods here rather than lambdas: a resume without a pause calls it again.
    virtual void RegisterInputEvents() {}
    /// Takes all of this controller's handlers off its listener.
    virtual void UnRegisterInputEvents();
};

} // namespace zelmo
