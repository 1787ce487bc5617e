#pragma once

#include "engine/input/Gestures.h"
#include "engine/scene/Component.h"

#include <set>
#include <vector>

namespace zelmo {

class Camera;
class InputManager;

/// Receives the touches that begin on its area, unless a listener of higher priority consumes them. The
/// events have the arguments of those of `Gestures`; a handler returns whether it consumed one.
class InputListener final : public Component {
public:
    bool zPriority = false; ///< takes the priority from the object's depth when it starts, nearest first
    /// The area. When empty it is the object's own collider or, without one, the whole screen.
    std::vector<Ref<Collider>> inputColliderArray;
    Ref<Camera> inputCamera; ///< the main camera when not set

    Event<InputListener&> Notify_PriorityUpdate;

    /// A finger is tracked only if this event has a handler.
    ConsumableEvent<int, Vec2> OnFingerDown;
    // These come for tracked fingers.
    ConsumableEvent<int, Vec2, float> OnFingerUp;
    ConsumableEvent<int, Vec2> OnFingerStationaryBegin;
    ConsumableEvent<int, Vec2, float> OnFingerStationary;
    ConsumableEvent<int, Vec2, float> OnFingerStationaryEnd;
    ConsumableEvent<int, Vec2> OnFingerMoveBegin;
    ConsumableEvent<int, Vec2> OnFingerMove;
    ConsumableEvent<int, Vec2> OnFingerMoveEnd;
    ConsumableEvent<int, Vec2> OnFingerLongPress;
    ConsumableEvent<int, Vec2> OnFingerTap;
    ConsumableEvent<int, Vec2> OnFingerDoubleTap;
    ConsumableEvent<int, Vec2, SwipeDirection, float> OnFingerSwipe;
    ConsumableEvent<int, Vec2, Vec2> OnFingerDragBegin;
    ConsumableEvent<int, Vec2, Vec2> OnFingerDragMove;
    ConsumableEvent<int, Vec2> OnFingerDragEnd;
    // These come wherever the fingers are.
    ConsumableEvent<Vec2, Vec2> OnPinchBegin;
    ConsumableEvent<Vec2, Vec2, float> OnPinchMove;
    ConsumableEvent<Vec2, Vec2> OnPinchEnd;
    ConsumableEvent<Vec2, Vec2> OnRotationBegin;
    ConsumableEvent<Vec2, Vec2, float> OnRotationMove;
    ConsumableEvent<Vec2, Vec2, float> OnRotationEnd;

    /// No two listeners may have the same priority.
    explicit InputListener(float priority = 0) : inputPriority(priority) {}

    float InputPriority() const { return inputPriority; }
    void SetInputPriority(float priority);

    bool DoesPositionImpact(Vec2 position) const;
    bool IsFingerTracked(int fingerIndex) const { return trackedFingers.contains(fingerIndex); }
    /// Takes `owner`'s handlers off all the touch events.
    void RemoveHandlers(const Tracked& owner);

    /// For the dispatcher. Each returns whether the event was consumed.
    bool Notify_FingerDown(int fingerIndex, Vec2 position);
    bool Notify_FingerUp(int fingerIndex, Vec2 position, float timeHeldDown);

    /// Calls `visit` with each of the other events, as members of `Gestures` and of this class.
    static void VisitRelayedEvents(auto&& visit)
    {
        visit(&Gestures::OnFingerStationaryBegin, &InputListener::OnFingerStationaryBegin);
        visit(&Gestures::OnFingerStationary, &InputListener::OnFingerStationary);
        visit(&Gestures::OnFingerStationaryEnd, &InputListener::OnFingerStationaryEnd);
        visit(&Gestures::OnFingerMoveBegin, &InputListener::OnFingerMoveBegin);
        visit(&Gestures::OnFingerMove, &InputListener::OnFingerMove);
        visit(&Gestures::OnFingerMoveEnd, &InputListener::OnFingerMoveEnd);
        visit(&Gestures::OnFingerLongPress, &InputListener::OnFingerLongPress);
        visit(&Gestures::OnFingerTap, &InputListener::OnFingerTap);
        visit(&Gestures::OnFingerDoubleTap, &InputListener::OnFingerDoubleTap);
        visit(&Gestures::OnFingerSwipe, &InputListener::OnFingerSwipe);
        visit(&Gestures::OnFingerDragBegin, &InputListener::OnFingerDragBegin);
        visit(&Gestures::OnFingerDragMove, &InputListener::OnFingerDragMove);
        visit(&Gestures::OnFingerDragEnd, &InputListener::OnFingerDragEnd);
        visit(&Gestures::OnPinchBegin, &InputListener::OnPinchBegin);
        visit(&Gestures::OnPinchMove, &InputListener::OnPinchMove);
        visit(&Gestures::OnPinchEnd, &InputListener::OnPinchEnd);
        visit(&Gestures::OnRotationBegin, &InputListener::OnRotationBegin);
        visit(&Gestures::OnRotationMove, &InputListener::OnRotationMove);
        visit(&Gestures::OnRotationEnd, &InputListener::OnRotationEnd);
    }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    float inputPriority;
    Ref<InputManager> inputManager;
    std::set<int> trackedFingers;
    /// Lifted in this frame. They stay tracked until its step, for the tap or drag end that follows.
    std::set<int> removedFingers;
};

} // namespace zelmo
