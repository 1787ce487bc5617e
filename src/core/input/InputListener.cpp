/*
 * Decides which touches belong to a listener and passes them to its handlers. A finger that goes
 * down on the area becomes tracked; its lift marks it, and the next update drops it. At its start
 * the listener fills in a missing area and camera and registers with the `InputManager`, which it
 * leaves when destroyed.
 */
#include "core/input/InputListener.h"

#include "core/input/InputManager.h"
#include "core/services/Lookup.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider.h"

namespace zelmo {
namespace {

constexpr float RayLength = 200;

} // namespace

void InputListener::OnStart()
{
    inputManager = FindService<InputManager>();
    if (!inputManager)
        Log::Error("InputListener:Start: {} found no InputManager on StaticGlobals.", Object().name);
    // Done before registering, so that the manager gets the final priority. An object at z -5 has
    // priority 5, one at z 2 has -2.
    if (zPriority)
        SetInputPriority(-Object().Position().z);
    if (inputManager)
        inputManager->RegisterListener(*this);

    if (auto* own = Get<Collider>(); own && inputColliderArray.empty())
        inputColliderArray.emplace_back(own);
    if (!inputCamera)
        inputCamera = Camera::Main();
    if (!inputCamera)
        Log::Error("InputListener:Start: {} found no camera.", Object().name);
}

void InputListener::OnUpdate()
{
    for (const int finger : removedFingers)
        trackedFingers.erase(finger);
    removedFingers.clear();
}

void InputListener::OnDestroy()
{
    if (inputManager)
        inputManager->UnregisterListener(*this);
}

void InputListener::SetInputPriority(float priority)
{
    if (std::exchange(inputPriority, priority) != priority)
        Notify_PriorityUpdate(*this);
}

bool InputListener::DoesPositionImpact(Vec2 position) const
{
    // An entry whose collider is gone counts as hit everywhere; one with a collider is not hit
    // while there is no camera.
    const auto isHit = [&](const Ref<Collider>& collider) {
        if (!collider)
            return true;
        if (!inputCamera)
            return false;
        const Vec3 origin(Vec2(inputCamera->ScreenToWorld(position)), inputCamera->Object().Position().z);
        return collider->Raycast(origin, {0, 0, 1}, RayLength).has_value();
    };
    return inputColliderArray.empty() || std::ranges::any_of(inputColliderArray, isHit);
}

void InputListener::RemoveHandlers(const Tracked& owner)
{
    OnFingerDown.Remove(owner);
    OnFingerUp.Remove(owner);
    VisitRelayedEvents([&](auto, auto event) { (this->*event).Remove(owner); });
}

bool InputListener::Notify_FingerDown(int fingerIndex, Vec2 position)
{
    if (!OnFingerDown.HasHandlers() || !DoesPositionImpact(position))
        return false;
    // Tracked before the handlers run, and whether or not they consume the event.
    trackedFingers.insert(fingerIndex);
    // If the same finger was lifted since the last update, its mark must go, or the next update
    // would drop the new touch.
    removedFingers.erase(fingerIndex);
    return OnFingerDown(fingerIndex, position);
}

bool InputListener::Notify_FingerUp(int fingerIndex, Vec2 position, float timeHeldDown)
{
    if (!OnFingerUp.HasHandlers() || !IsFingerTracked(fingerIndex))
        return false;
    removedFingers.insert(fingerIndex);
    return OnFingerUp(fingerIndex, position, timeHeldDown);
}

} // namespace zelmo
