/*
 * Moves and sizes cameras by touch, by tween or to suit the screen. Controller_CameraMovement
 * turns drags and pinches into states and puts the camera down through Place, which applies the
 * bounds; its two tween methods share zoom_target. Controller_Camera listens to the gestures
 * directly while enabled and changes only the size. Controller_CameraGUI scales the size once at
 * the start.
 */
#include "defence/level/cameras/FreeCameras.h"

#include "core/input/InputListener.h"
#include "engine/draw/Camera.h"
#include "engine/draw/TextRenderer.h"
#include "engine/platform/Log.h"

namespace zelmo {

void Controller_CameraMovement::InitStates()
{
    AddState({.name = States::Idle});
    AddState({.name = States::Move});
    // A pinch can only go to idle, so a drag reported during it is refused and does not move the
    // view.
    AddState({.name = States::Zoom,
              .IsTransitionOutAllowed = [](const State& next) { return next.name == States::Idle; }});
}

void Controller_CameraMovement::OnCreate()
{
    Controller::OnCreate();
    if (!controlledCamera)
        controlledCamera = Get<Camera>();
    // Bounds from -15 to 25 give 20, half their height and so the largest size whose view fits.
    // The bounds are read only here, at creation.
    if (AutomaticMaxCameraSize)
        maxCameraSize = (std::abs(cameraBounds.lowerLeft.y) + std::abs(cameraBounds.upperRight.y)) / 2;
    // Lets Position_Interp work before the first Zoom_Interp.
    zoom_target = controlledCamera->orthographicSize;
}

void Controller_CameraMovement::RegisterInputEvents()
{
    if (!inputListener)
        return;
    inputListener->OnFingerDown.Add(*this, &Controller_CameraMovement::Consume);
    inputListener->OnFingerUp.Add(*this, &Controller_CameraMovement::Rest);
    inputListener->OnFingerDragBegin.Add(*this, &Controller_CameraMovement::Consume);
    inputListener->OnFingerDragMove.Add(*this, &Controller_CameraMovement::HandleDrag);
    inputListener->OnFingerDragEnd.Add(*this, &Controller_CameraMovement::EndDrag);
    inputListener->OnPinchBegin.Add(*this, &Controller_CameraMovement::BeginPinch);
    inputListener->OnPinchMove.Add(*this, &Controller_CameraMovement::HandlePinch);
    inputListener->OnPinchEnd.Add(*this, &Controller_CameraMovement::Rest);
}

bool Controller_CameraMovement::Rest()
{
    GotoState(States::Idle);
    return true;
}

bool Controller_CameraMovement::EndDrag()
{
    // Only a move is ended, so the end of a drag leaves a pinch alone. The result is true either
    // way.
    return !IsInState(States::Move) || Rest();
}

bool Controller_CameraMovement::BeginPinch()
{
    GotoState(States::Zoom);
    return true;
}

bool Controller_CameraMovement::HandleDrag(int, Vec2, Vec2 delta)
{
    // The camera goes against the finger, so that the world appears to go with it.
    if (GotoState(States::Move))
        Place(controlledCamera->Object().Position() - ScreenToWorldVector(delta) * sensitivity_movement);
    return true;
}

bool Controller_CameraMovement::HandlePinch(Vec2, Vec2, float delta)
{
    BeginPinch();
    float& size = controlledCamera->orthographicSize;
    // Dividing by the size makes the zoom gentler when far out: a delta of 5 takes 0.5 off size 10
    // but 0.25 off size 20. If the minimum exceeds the maximum, the minimum wins.
    size = std::max(minCameraSize, std::min(size - delta / size * sensitivity_zoom, maxCameraSize));
    // A larger view has narrower limits, so the unchanged place has to be clamped again.
    Place(controlledCamera->Object().Position());
    return true;
}

void Controller_CameraMovement::Place(Vec3 position)
{
    Camera& camera = *controlledCamera;
    camera.Object().SetPosition(cameraBounds.Clamp(position, camera.orthographicSize, camera.Aspect()));
}

void Controller_CameraMovement::Zoom_Interp(float size, float seconds)
{
    zoom_target = size;
    tweener_zoom.Kill();
    tweener_zoom = Tween::To(*controlledCamera, controlledCamera->orthographicSize, size, seconds)
                       .With(Ease::InOutCubic);
}

void Controller_CameraMovement::Position_Interp(Vec3 position, float seconds)
{
    // Clamps for the size the zoom is heading to, not the present one. For a joint move, call
    // Zoom_Interp first.
    const Vec3 goal = cameraBounds.Clamp(position, zoom_target, controlledCamera->Aspect());
    tweener_position.Kill();
    tweener_position = Tween::Move(controlledCamera->Object(), goal, seconds).With(Ease::InOutCubic);
}

void Controller_Camera::OnEnable()
{
    // Without this the first move would be measured from the previous touch.
    Gestures::Current().OnFingerDown.Add(*this, [this](int, Vec2 position) { lastFingerX = position.x; });
    Gestures::Current().OnFingerMove.Add(*this, &Controller_Camera::HandleFingerMove);
}

void Controller_Camera::OnDisable()
{
    Gestures::Current().OnFingerDown.Remove(*this);
    Gestures::Current().OnFingerMove.Remove(*this);
}

void Controller_Camera::HandleFingerMove(int, Vec2 position)
{
    constexpr float PixelsForWholeRange = 320;
    float& size = Get<Camera>()->orthographicSize;
    const float zoomSpeed = zoomSensitivity * (maxSize - minSize) / PixelsForWholeRange;
    // The old position minus the new one is positive for a move to the left. With the default
    // range of 15, a move of 64 pixels changes the size by 3.
    const float sizeDelta = (std::exchange(lastFingerX, position.x) - position.x) * zoomSpeed;
    Log::Info("Controller_Camera: zoomSpeed: {} sizeDelta: {} orthographicSize: {}", zoomSpeed, sizeDelta,
              size);
    size = std::max(minSize, std::min(size + sizeDelta, maxSize));
    if (debugTextMesh)
        debugTextMesh->text = fmt::format("Zoom: {}", size);
}

float Controller_CameraGUI::getAspectConversionRatio() const
{
    return targetAspect / Get<Camera>()->Aspect();
}

void Controller_CameraGUI::OnStart()
{
    Controller::OnStart();
    // Multiplies the size in place, so running it twice would scale twice.
    if (scaleOrtho)
        Get<Camera>()->orthographicSize *= getAspectConversionRatio();
}

} // namespace zelmo
