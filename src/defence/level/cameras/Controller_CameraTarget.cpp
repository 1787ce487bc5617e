/*
 * Drives a camera through a small state machine in which tweens and per-frame following take
 * turns. Intro and Reset start two tweens towards home, and the update goes idle once both are
 * done. The tracking states instead close a share of the remaining gap in position and size each
 * frame. GotoState kills the tweens and sets the size to aim for, so state changes have to go
 * through it.
 */
#include "defence/level/cameras/Controller_CameraTarget.h"

#include "engine/draw/Camera.h"
#include "engine/physics/Body.h"
#include "engine/scene/Time.h"

namespace zelmo {

namespace {

using enum Controller_CameraTarget::CameraTargetState;

constexpr float IntroMoveSeconds = 6;
constexpr float IntroZoomSeconds = 7;
constexpr float ResetSeconds = 2;
constexpr float PositionSnap = 0.01F;
constexpr float ZoomSnap = 0.9F;

/// The share of a gap that is closed in this frame.
float Closing()
{
    // At 0.02 seconds a frame closes a tenth of the gap; from 0.2 seconds on the clamp makes it
    // the whole gap, so a slow frame cannot overshoot.
    constexpr float PerSecond = 5;
    return Clamp01(PerSecond * Time::Delta());
}

} // namespace

bool Controller_CameraTarget::GotoState(CameraTargetState state)
{
    if (state == Reset && cameraState == Intro)
        return false;

    // A move that went on would fight whatever the new state does.
    tweener_position.Kill();
    tweener_zoom.Kill();
    cameraState = state;
    // Only TrackFar aims at the large size. Its name is qualified because the bare one means the
    // method here.
    if (state != Init)
        zoomTarget = state == CameraTargetState::TrackFar ? maxCameraSize : minCameraSize;
    if (state == Intro)
        MoveHome(IntroMoveSeconds, IntroZoomSeconds);
    else if (state == Reset)
        MoveHome(ResetSeconds, ResetSeconds);
    return true;
}

float Controller_CameraTarget::GetZoomRemaining() const
{
    return zoomTarget - Get<Camera>()->orthographicSize;
}

void Controller_CameraTarget::MoveHome(float positionSeconds, float zoomSeconds)
{
    Camera& camera = *Get<Camera>();
    // The limits are those of the size at which the zoom ends, not of the present one. Without a
    // target, home is the origin at the camera's own depth.
    const Vec3 home = cameraTarget ? TargetPosition(minCameraSize) : Vec3(0, 0, Object().Position().z);
    tweener_position = Tween::Move(Object(), home, positionSeconds).With(Ease::InOutCubic);
    tweener_zoom = Tween::To(camera, camera.orthographicSize, minCameraSize, zoomSeconds).With(Ease::InCubic);
}

void Controller_CameraTarget::OnUpdate()
{
    if (cameraState == Intro || cameraState == Reset) {
        if (tweener_position.IsDone() && tweener_zoom.IsDone())
            StopTracking();
    } else if (cameraState == CameraTargetState::TrackFar || cameraState == TrackClose) {
        Follow();
        Zoom();
        // The zoom alone decides the end; the position may still have a gap to close.
        if (cameraState == TrackClose && !zooming)
            StopTracking();
    }
}

Vec3 Controller_CameraTarget::TargetPosition(float size) const
{
    Vec2 place = Object().Position();
    if (cameraTarget) {
        const auto* body = cameraTarget->Get<Body>();
        place = body ? body->WorldCentreOfMass() : cameraTarget->Position();
    }
    return cameraBounds.Clamp({place, Object().Position().z}, size, Get<Camera>()->Aspect());
}

void Controller_CameraTarget::Follow()
{
    const Vec3 goal = TargetPosition(Get<Camera>()->orthographicSize);
    const Vec3 gap = goal - Object().Position();
    // Closing a share of the gap never quite reaches the goal, so the last hundredth is jumped.
    Object().SetPosition(glm::length(gap) <= PositionSnap ? goal : Object().Position() + gap * Closing());
}

void Controller_CameraTarget::Zoom()
{
    float& size = Get<Camera>()->orthographicSize;
    if (size == zoomTarget)
        return;
    // Zooming out to 25, a size of 24.2 is within the snap and becomes exactly 25, which is what
    // lets the comparison above hold from then on.
    zooming = std::abs(zoomTarget - size) > ZoomSnap;
    size = zooming ? Lerp(size, zoomTarget, Closing()) : zoomTarget;
}

} // namespace zelmo
