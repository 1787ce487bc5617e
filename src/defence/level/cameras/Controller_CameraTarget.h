/*
 * Declares the camera follower, whose requests all end in GotoState and whose movement happens in
 * OnUpdate. Callers name an object with TrackObject, then ask for a far or a close view. It starts
 * with the intro by itself.
 */
#pragma once

#include "defence/level/cameras/CameraBounds.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace zelmo {

/// Has its camera follow an object within bounds, close while the object is held and far while it flies.
class Controller_CameraTarget final : public Component {
public:
    enum class CameraTargetState { Init, Intro, Idle, TrackFar, TrackClose, Reset };

    CameraBounds cameraBounds;
    float maxCameraSize = 25;
    float minCameraSize = 10;

    /// `Reset` is refused during `Intro`.
    bool GotoState(CameraTargetState state);
    bool IsInState(CameraTargetState state) const { return cameraState == state; }

    // Sets the target without changing state. Tracking picks it up on its next update, while an
    // intro or reset under way keeps the home it began with.
    void TrackObject(SceneObject& target) { cameraTarget = target; }
    void TrackFar() { GotoState(CameraTargetState::TrackFar); }
    void FocusThenStop() { GotoState(CameraTargetState::TrackClose); }
    void StopTracking() { GotoState(CameraTargetState::Idle); }

    bool IsZooming() const { return zooming; }
    // Positive while the view has to grow: size 10 on the way to 25 gives 15.
    float GetZoomRemaining() const;

private:
    void OnStart() override { GotoState(CameraTargetState::Intro); }
    void OnUpdate() override;

    void MoveHome(float positionSeconds, float zoomSeconds);
    Vec3 TargetPosition(float size) const;
    void Follow();
    void Zoom();

    CameraTargetState cameraState = CameraTargetState::Init;
    Ref<SceneObject> cameraTarget;
    float zoomTarget = 0;
    bool zooming = false;
    Tween tweener_position;
    Tween tweener_zoom;
};

} // namespace zelmo
