#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/FrequentHooks.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <limits>
#include <string_view>
#include <vector>

namespace zelmo {

class Collider;
class SceneObject;
struct Contact;

/// One piece of behaviour or appearance of a `SceneObject`, which makes it with `Add<T>()` and owns it.
/// Constructors do nothing but set defaults: the object is not known yet, and a template's components are
/// constructed without ever running.
class Component : public Tracked {
public:
    /// A family of components that `SceneObject::AddCopyOf` may copy sets this to true.
    static constexpr bool Copyable = false;

    Component() = default;
    Component(const Component& other) : Tracked(other), enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object; }

    /// The first component of that type on the same object, or null.
    template <class T>
    T* Get() const;

    /// The component's own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Enabled and on an active object: it receives hooks.
    bool IsOn() const { return on; }
    bool HasStarted() const { return started; }

    /// Removes this component alone, at the end of the frame in which the delay runs out.
    void Destroy(float delaySeconds = 0);
    /// It or its object will be gone at the end of this frame.
    bool IsDoomed() const;

    /// Runs the routine to its first wait. Nothing happens while its owner's object is inactive.
    RoutineHandle Start(Routine routine, std::string_view name = {});
    /// Ends this component's routines of that name. One that is executing runs on to its next wait.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls the action after a delay in game time, also while this component is switched off.
    void After(float seconds, std::function<void()> action, std::string_view name = {});
    void Every(float firstDelay, float interval, std::function<void()> action, std::string_view name = {});
    /// Cancels the delayed and repeating calls of that name, or all of them.
    void CancelCalls(std::string_view name = {});
    bool HasCall(std::string_view name) const;

    /// Once, when the builder has finished, also on an inactive object. Other components may not have had
    /// theirs yet.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after it was first switched on and before the next per-frame step of anything.
    virtual void OnStart() {}
    /// Before the solver of each physics step.
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    /// After routines and tweens.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Everything that is destroyed along with it is still there.
    virtual void OnDestroy() {}

    /// The app is about to close; nothing has been destroyed yet.
    virtual void OnQuit() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    /// The pointer went down and came up on this object's 2D collider.
    virtual void OnPointerRelease() {}

    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionStay(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Scheduler;

    using Copier = std::unique_ptr<Component> (*)(const Component&);

    bool CanOwnRoutines() const;
    /// Calls the enable or disable hook if the switches now say otherwise than last time.
    void FollowSwitches();
    void Retire();

    SceneObject* object = nullptr;
    Copier copier = nullptr;
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::uint64_t serial = 0;
    double destroyTime = std::numeric_limits<double>::infinity();
    FrequentHooks hooks;
    bool enabled = true;
    bool created = false;
    bool on = false;
    bool started = false;
    bool retired = false;
};

} // namespace zelmo

// Whoever has a component uses its object, and `Get` is defined there.
#include "engine/scene/SceneObject.h"
