/*
 * Maps one number, alpha, to a place and a size along a track of control points. BuildTrack makes
 * a path and a zoom tween that stay paused, and SetAlpha seeks both. Dragging, the glide after
 * release and the return to the start all change alpha through SetAlpha, which also keeps the
 * smoothed speed that decides whether and how far the camera glides. States stop the glide or
 * return when they are left.
 */
#include "defence/level/cameras/Controller_CameraTrack.h"

#include "core/input/InputListener.h"
#include "engine/draw/Camera.h"

namespace zelmo {

namespace {

void CollectActiveDescendants(const SceneObject& parent, std::vector<SceneObject*>& found)
{
    for (SceneObject* child : parent.Children()) {
        // Skipping an inactive object skips everything below it as well.
        if (!child->IsActive())
            continue;
        found.push_back(child);
        CollectActiveDescendants(*child, found);
    }
}

} // namespace

Controller_CameraTrack* Controller_CameraTrack::OfMainCamera()
{
    const Camera* camera = Camera::Main();
    return camera ? camera->Get<Controller_CameraTrack>() : nullptr;
}

void Controller_CameraTrack::InitStates()
{
    const auto stop = [this] { ownMotion.Kill(); };
    AddState({.name = States::Idle});
    // SetAlpha also runs during a glide or return, so speed left from those must not count towards
    // this drag.
    AddState({.name = States::Drag, .OnStateBegin = [this] { alpha_approxSpeed = 0; }});
    AddState({.name = States::Settle,
              .OnStateBegin = &Controller_CameraTrack::SettleBegin,
              .OnStateEnd = stop,
              .IsTransitionInAllowed = [this] {
                  // A release that is too slow is refused here, and HandleFingerUp then goes on to
                  // ReturnOrRest.
                  return std::abs(alpha_approxSpeed) > alpha_settleActivationThreshold;
              }});
    AddState({.name = States::Return,
              .OnStateBegin = &Controller_CameraTrack::ReturnBegin,
              .OnStateEnd = stop,
              .IsTransitionInAllowed = [this] { return alpha_returnTime > 0; }});
}

void Controller_CameraTrack::OnCreate()
{
    Controller::OnCreate();
    if (!controlledCamera)
        controlledCamera = Get<Camera>();
    if (const SceneObject* container = Scene::Find("CameraTrack"))
        BuildTrack(*container);
}

void Controller_CameraTrack::BuildTrack(const SceneObject& container)
{
    std::vector<SceneObject*> controlPoints;
    CollectActiveDescendants(container, controlPoints);
    // Points with equal names keep the order in which they were collected.
    std::ranges::stable_sort(controlPoints, {}, &SceneObject::name);

    Camera& camera = *controlledCamera;
    float size = camera.orthographicSize = Adjusted(camera.orthographicSize);
    // The track begins where the camera stands, so alpha 0 is its original place.
    std::vector<Vec3> places{camera.Object().Position()};
    zoom = Tween::Sequence(*this).Pause();
    for (const SceneObject* point : controlPoints) {
        const float sizeBefore = size;
        if (const auto* target = point->Get<Camera_Target>(); target && target->orthographicSize > 0)
            size = Adjusted(target->orthographicSize);
        const auto resize = [this](float value) { controlledCamera->orthographicSize = value; };
        // Each point adds a leg of length 1, even when the size stays the same, so that legs and
        // points match in number. With four points, alpha 0.5 seeks to 2, the end of the second
        // leg.
        zoom.Append(Tween::Between(camera, sizeBefore, size, 1, resize).With(Ease::Linear));
        places.push_back(point->Position());
    }
    path = Tween::Path(camera.Object(), std::move(places), 1).Pause();
}

float Controller_CameraTrack::Adjusted(float size) const
{
    // Keeps the visible width: size 9 meant for 16:9 becomes 12 on a 4:3 screen, and both show 32
    // units across.
    return size * targetAspect / controlledCamera->Aspect();
}

void Controller_CameraTrack::SetAlpha(float value)
{
    constexpr float Standstill = 0.00001F;
    if (alphaClamped)
        value = Clamp01(value);
    // The speed is the change of alpha per call, not per second. With a weight of 0.4, two steps
    // of 0.1 from rest give 0.06 and then 0.084. Pushing against a clamped end adds steps of 0, so
    // the speed fades.
    alpha_approxSpeed = Lerp(value - alpha, alpha_approxSpeed, alpha_approxWeight);
    if (std::abs(alpha_approxSpeed) < Standstill)
        alpha_approxSpeed = 0;

    alpha = value;
    path.Seek(alpha * path.Duration());
    zoom.Seek(alpha * zoom.Duration());
}

void Controller_CameraTrack::RegisterInputEvents()
{
    if (!inputListener)
        return;
    inputListener->OnFingerDown.Add(*this, &Controller_CameraTrack::HandleFingerDown);
    inputListener->OnFingerMove.Add(*this, &Controller_CameraTrack::HandleFingerMove);
    inputListener->OnFingerUp.Add(*this, &Controller_CameraTrack::HandleFingerUp);
}

bool Controller_CameraTrack::HandleFingerDown(int, Vec2 position)
{
    // Gives the first move a point to measure from; otherwise it would jump by the distance from
    // the previous touch.
    input_previousPosition = position;
    GotoState(States::Drag);
    return true;
}

bool Controller_CameraTrack::HandleFingerMove(int, Vec2 position)
{
    GotoState(States::Drag);
    // Only the horizontal part counts. With a distance of 7, dragging 3.5 world units covers half
    // the track.
    const float step = ScreenToWorldVector(position - input_previousPosition).x / input_distance;
    SetAlpha(alpha + (input_invertX ? -step : step));
    input_previousPosition = position;
    return true;
}

bool Controller_CameraTrack::HandleFingerUp()
{
    if (!GotoState(States::Settle))
        ReturnOrRest();
    return true;
}

void Controller_CameraTrack::SettleBegin()
{
    // From alpha 0.3 at speed 0.02 the default settings aim for 0.5. The goal may lie past an end;
    // SetAlpha then holds the camera there, if clamping is on, while the glide runs out.
    const float restingPlace = alpha + alpha_settleSpeedModifier * alpha_approxSpeed * alpha_timeToRest;
    ownMotion = TweenAlpha(restingPlace, alpha_timeToRest)
                    .With(Ease::OutCirc)
                    .OnComplete(*this, &Controller_CameraTrack::ReturnOrRest);
}

void Controller_CameraTrack::ReturnBegin()
{
    // The time shrinks with the distance: from alpha 0.5 the way back takes half of
    // alpha_returnTime.
    ownMotion = TweenAlpha(0, std::abs(alpha_returnTime * alpha))
                    .Delay(alpha_returnDelay)
                    .With(Ease::InOutSine)
                    .OnComplete([this] { GotoState(States::Idle); });
}

void Controller_CameraTrack::ReturnOrRest()
{
    // Return is refused when alpha_returnTime is 0, which leaves the camera where it is.
    if (!GotoState(States::Return))
        GotoState(States::Idle);
}

Tween Controller_CameraTrack::TweenAlpha(float target, float seconds)
{
    return Tween::Between(*this, alpha, target, seconds, [this](float value) { SetAlpha(value); });
}

} // namespace zelmo
