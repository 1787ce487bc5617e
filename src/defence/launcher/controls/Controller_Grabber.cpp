/*
 * Moves a balloon by giving its body a velocity towards a wanted position, and throws it when the
 * finger lifts. Finger down chooses between filling and pulling by the balloon's stage, moves set
 * the wanted position, and physics steps chase it. After the throw the grabber leaves the body
 * alone until the balloon is grabbed again or enters its "reset" state, which makes its first
 * position the wanted one.
 */
#include "defence/launcher/controls/Controller_Grabber.h"

#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/balloon/Projectile.h"
#include "defence/level/cameras/Controller_CameraTarget.h"
#include "defence/level/world/DFLayer.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"

namespace zelmo {
namespace {

using CameraState = Controller_CameraTarget::CameraTargetState;

/// A finger that fills must move further than this to pull the balloon loose.
constexpr float FillSlackPixels = 15;
constexpr float RayLength = 1e8F;

} // namespace

void Controller_Grabber::OnCreate()
{
    FindLayer(layer);
    balloon = Get<Balloon>();
    body = Get<Body>();
    if (!balloon)
        Log::Info("!! - Controller_Grabber: Unable to find Balloon component. - !!");
    if (targetCamera) {
        targetCamera->TrackObject(Object());
        targetCamera->GotoState(CameraState::Intro);
    }
}

void Controller_Grabber::OnStart()
{
    initialPosition = desiredPosition = Object().Position();
    if (!balloon)
        return;
    balloon->Register_OnStateBegan(*this, [this](const Balloon::State& newState, const Balloon::State*) {
        if (newState.name == Balloon::States::Reset)
            ReturnToRest();
    });
}

void Controller_Grabber::ReturnToRest()
{
    grabberState = GrabberState::Idle;
    desiredPosition = initialPosition;
    if (targetCamera)
        targetCamera->GotoState(CameraState::Reset);
}

void Controller_Grabber::OnPhysicsStep()
{
    if (!balloon || IsInState(GrabberState::Free) || body->kinematic)
        return;
    const Vec3 way = desiredPosition - Object().Position();
    // The speed grows with the distance up to the cap: with the defaults, 10 units give 100, and
    // from 30 units on it is 300. An idle balloon is held in place the same way.
    body->SetVelocity(Normalized(way) * std::min(glm::length(way) * tetherStrength, maxSpeed));
}

bool Controller_Grabber::IsUnderFinger(Vec2 fingerPos) const
{
    const DFLayer::Ray ray = layer->ScreenToRay(fingerPos);
    auto* own = Get<Collider>();
    return own && own->Raycast(ray.origin, ray.direction, RayLength);
}

void Controller_Grabber::OnFingerDown(int fingerIndex, Vec2 fingerPos)
{
    if (!balloon || !balloon->IsGrabbable() || !IsUnderFinger(fingerPos))
        return;
    fingerIndex_Tether = fingerIndex;
    initialTouchPos = fingerPos;
    desiredPosition = Object().Position();
    // Keeps the gap between finger and balloon, so that the balloon doesn't jump to the finger
    // when it is grabbed.
    initialTouchDelta = desiredPosition - layer->ScreenToWorld(fingerPos);

    grabberState = balloon->IsInState(Stages::Attached) ? GrabberState::Fill : GrabberState::Tether;
    if (IsInState(GrabberState::Fill))
        balloon->GotoState(Stages::Fill);
    if (targetCamera)
        targetCamera->FocusThenStop();
}

void Controller_Grabber::Follow(int fingerIndex, Vec2 fingerPos)
{
    if (fingerIndex == fingerIndex_Tether && IsInState(GrabberState::Tether))
        desiredPosition = initialTouchDelta + layer->ScreenToWorld(fingerPos);
}

void Controller_Grabber::OnFingerStationary(int fingerIndex, Vec2 fingerPos, float)
{
    // A still finger can point at a new place in the world when the camera moves.
    Follow(fingerIndex, fingerPos);
}

void Controller_Grabber::OnFingerMove(int fingerIndex, Vec2 fingerPos)
{
    const bool pulls =
        fingerIndex == fingerIndex_Tether && glm::distance(fingerPos, initialTouchPos) > FillSlackPixels;
    // The stage change is asked for last, once the finger has passed the slack. If the balloon
    // refuses it, the filling goes on.
    if (IsInState(GrabberState::Fill) && pulls && balloon->GotoState(Stages::Free))
        grabberState = GrabberState::Tether;
    Follow(fingerIndex, fingerPos);
}

void Controller_Grabber::OnFingerUp(int fingerIndex, Vec2, float)
{
    if (IsInState(GrabberState::Fill)) {
        grabberState = GrabberState::Idle;
        balloon->GotoState(Stages::Attached);
    }
    if (!IsInState(GrabberState::Tether) || fingerIndex != fingerIndex_Tether)
        return;

    // From here on the physics step no longer overwrites the velocity, so the throw can take
    // effect. A wanted position 5 units away launches with 5 * 100 = 500.
    grabberState = GrabberState::Free;
    const Vec3 way = desiredPosition - Object().Position();
    Get<Projectile>()->LaunchProjectile(Normalized(way), glm::length(way) * launchStrength, 0);
    if (targetCamera)
        targetCamera->TrackFar();
}

} // namespace zelmo
