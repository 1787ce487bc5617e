/*
 * Routes gesture events to the registered listeners while the component is enabled. Enabling
 * subscribes handlers to Gestures, and each wraps its event in a call that Dispatch offers down
 * the list until a listener returns true. The list is kept in strictly falling priority:
 * registering inserts at the right place, and a priority change takes the listener out and
 * registers it again.
 */
#include "core/input/InputManager.h"

#include "core/input/InputListener.h"
#include "engine/Engine.h"

namespace zelmo {
namespace {

constexpr int TargetFrameRate = 60;

/// An event of one finger, which begins with its index, concerns only the listeners that track it.
bool Concerns(const InputListener& listener, int fingerIndex)
{
    return listener.IsFingerTracked(fingerIndex);
}

/// An event of two fingers, which begins with a position, concerns all.
bool Concerns(const InputListener&, Vec2)
{
    return true;
}

} // namespace

void InputManager::OnCreate()
{
    Engine::SetTargetFrameRate(TargetFrameRate);
}

void InputManager::OnEnable()
{
    Gestures& gestures = Gestures::Current();
    gestures.OnFingerDown.Add(*this, [this](int finger, Vec2 position) {
        Dispatch([&](InputListener& listener) { return listener.Notify_FingerDown(finger, position); });
    });
    gestures.OnFingerUp.Add(*this, [this](int finger, Vec2 position, float held) {
        Dispatch([&](InputListener& listener) { return listener.Notify_FingerUp(finger, position, held); });
    });
    InputListener::VisitRelayedEvents([&](auto gesture, auto event) {
        (gestures.*gesture).Add(*this, [this, event](auto first, auto... rest) {
            // The type of the first argument picks the Concerns overload: an int asks whether the
            // listener tracks that finger, a Vec2 lets it through. A listener that is not
            // concerned counts as declining, so the next one is asked.
            Dispatch([&](InputListener& listener) {
                return Concerns(listener, first) && (listener.*event)(first, rest...);
            });
        });
    });
}

void InputManager::OnDisable()
{
    Gestures& gestures = Gestures::Current();
    gestures.OnFingerDown.Remove(*this);
    gestures.OnFingerUp.Remove(*this);
    InputListener::VisitRelayedEvents([&](auto gesture, auto) { (gestures.*gesture).Remove(*this); });
}

void InputManager::Dispatch(const std::function<bool(InputListener&)>& offer) const
{
    // Goes over a copy, because a listener that registers or unregisters while handling the event
    // would change the vector under the loop.
    for (const Ref<InputListener>& listener : std::vector(inputListeners))
        if (listener && offer(*listener))
            return;
}

bool InputManager::RegisterListener(InputListener& listener)
{
    const auto priorityOf = [](const Ref<InputListener>& other) { return other->InputPriority(); };
    // Finds the first listener whose priority is not above the new one. Among 30, 20 and 10, a new
    // 15 goes before the 10, while a new 20 lands on its equal and is refused.
    const auto place =
        std::ranges::lower_bound(inputListeners, listener.InputPriority(), std::greater(), priorityOf);
    if (place != inputListeners.end() && priorityOf(*place) == listener.InputPriority()) {
        Log::Error("InputManager:AddListener: Attempted to add duplicate listener: {} (InputListener) : "
                   "Do you have two input listeners with the same priority?",
                   listener.Object().name);
        return false;
    }
    inputListeners.emplace(place, listener);
    listener.Notify_PriorityUpdate.Add(*this, &InputManager::Notify_PriorityUpdated);
    return true;
}

bool InputManager::UnregisterListener(InputListener& listener)
{
    if (std::erase(inputListeners, &listener) == 0) {
        Log::Error(
            "InputManager:RemoveListener: Attempted to remove non-existant listener: {} (InputListener)",
            listener.Object().name);
        return false;
    }
    listener.Notify_PriorityUpdate.Remove(*this);
    return true;
}

void InputManager::Notify_PriorityUpdated(InputListener& listener)
{
    // The old entry must go first, or the search would run over a list its changed priority may
    // have put out of order, and could take the listener for its own duplicate.
    if (std::erase(inputListeners, &listener) == 0)
        Log::Error("InputManager:Notify_PriorityUpdated: Given listener was not registered.");
    else
        RegisterListener(listener);
}

} // namespace zelmo
