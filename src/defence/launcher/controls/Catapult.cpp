/*
 * Runs a launcher that keeps supplying balloons, and the finger control that throws them. The
 * catapult goes from "reload" to "loaded" after a cooldown, and a throw, a drop or a burst lets go
 * of the balloon and leads back to "reload". The controller runs a spring from the balloon to the
 * finger and moves the balloon along with it. Letting go turns the spring's velocity into a
 * launch, or drops the balloon if a long, slow pull has put both objects into "drag".
 */
#include "defence/launcher/controls/Catapult.h"

#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/balloon/Projectile.h"
#include "defence/launcher/pumps/Pump.h"
#include "engine/physics/Body.h"
#include "engine/platform/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace zelmo {
namespace {

constexpr Vec3 Down{0, -1, 0};
constexpr float ShortestFlick = 2;
/// A throw spins by up to half its acceleration, either way.
constexpr float SpinEitherWay = 0.5F;

} // namespace

void Catapult::InitStates()
{
    AddState({.name = States::Reset, .OnStateBegin = [this] { GotoState(States::Reload); }});
    // Only loading ends this state, so a launch or a failure cannot cut the cooldown short.
    AddState({.name = States::Reload,
              .OnStateBegin = &Catapult::ReloadBegin,
              .OnStateUpdate = &Catapult::ReloadUpdate,
              .IsTransitionOutAllowed = [](const State& next) { return next.name == States::Loaded; }});
    // Whether the balloon leaves for a drag, a launch or a failure, the pump is detached on the
    // way out.
    AddState({.name = States::Loaded, .OnStateEnd = &Catapult::PumpDetach, .IsTransitionOutAllowed = [this] {
                  return balloon_loaded != nullptr;
              }});
    AddState({.name = States::Drag});
    AddState({.name = States::Drop,
              .OnStateBegin = [this] { Throw("Catapult:DropBegin: Failed to drop balloon."); }});
    AddState({.name = States::Fire,
              .OnStateBegin = [this] { Throw("Catapult:FireBegin: Failed to launch balloon."); }});
    AddState({.name = States::PumpFail, .OnStateBegin = &Catapult::PumpFailBegin});
}

void Catapult::OnStart()
{
    LayerObject::OnStart();
    GotoState(States::Reset);
}

Vec3 Catapult::GetLaunchPosition() const
{
    return Object().Position() + Vec3(socket_launch, -1);
}

Vec2 Catapult::GetLoadedPosition() const
{
    return balloon_loaded->Object().Position();
}

void Catapult::UpdateLoadedPosition(Vec2 newPosition)
{
    // The spring can still run when the balloon has gone, so a missing one is no error here. The
    // balloon keeps its z.
    if (IsLoaded())
        balloon_loaded->Object().SetPosition({newPosition, balloon_loaded->Object().Position().z});
}

bool Catapult::LaunchProjectile(Vec3 trajectory, float accel)
{
    if (!IsLoaded()) {
        Log::Info("Catapult:LaunchProjectile: Launch failed.");
        return false;
    }
    launchTrajectory = trajectory;
    launchAccel = accel;
    // The new state throws as soon as it begins, so the trajectory and acceleration have to be
    // stored before this call.
    return GotoState(IsInState(States::Drag) ? States::Drop : States::Fire);
}

void Catapult::Throw(std::string_view failureWarning)
{
    const float spin = launchAccel * Random::Range(-SpinEitherWay, SpinEitherWay);
    if (!balloon_loaded->Get<Projectile>()->LaunchProjectile(launchTrajectory, launchAccel, spin))
        Log::Warning("{}", failureWarning);
    // Ends the subscription too, so that a burst in flight no longer sends the catapult to
    // "pumpFail".
    UnloadBalloon();
    GotoState(States::Reload);
}

void Catapult::ReloadBegin()
{
    reloadFinishTime = Time::SinceLoad() + reloadCooldown;
}

void Catapult::ReloadUpdate()
{
    if (Time::SinceLoad() >= reloadFinishTime)
        LoadBalloon();
}

void Catapult::PumpDetach()
{
    if (pump)
        pump->DetachBalloon(false);
}

void Catapult::PumpFailBegin()
{
    // Has to come before UnloadBalloon(), which clears the pointer.
    balloon_loaded->Get<Body>()->SetVelocity(Down);
    UnloadBalloon();
    GotoState(States::Reload);
}

void Catapult::Notify_BalloonState(const State& newState, const State*)
{
    if (newState.name == Balloon::States::Explode || newState.name == Balloon::States::Burst)
        GotoState(States::PumpFail);
}

void Catapult::LoadBalloon()
{
    UnloadBalloon();
    if (!balloon_template.Get<Balloon>()) {
        Log::Warning("Catapult:LoadBalloon: Failed to instantiate balloon.");
        // The state stays "reload" with its time run out, so the next update tries again.
        return;
    }
    balloon_loaded = Object().AddChild(balloon_template).SetPosition(GetLaunchPosition()).Get<Balloon>();
    balloon_loaded->Register_OnStateBegan(*this, &Catapult::Notify_BalloonState);
    if (pump)
        pump->AttachBalloon(balloon_loaded);
    GotoState(States::Loaded);
}

// Lets go of the balloon without destroying it. With nothing loaded, it does nothing.
void Catapult::UnloadBalloon()
{
    if (Balloon* balloon = std::exchange(balloon_loaded, nullptr))
        balloon->Unregister_OnStateBegan(*this);
}

void Controller_Catapult::InitStates()
{
    AddState({.name = States::Idle});
    AddState({.name = States::Flick, .OnStateUpdate = &Controller_Catapult::FlickUpdate});
    AddState({.name = States::Drag,
              .OnStateBegin = [this] { catapult->GotoState(Catapult::States::Drag); },
              .OnStateUpdate = &Controller_Catapult::UpdateTether});
    AddState({.name = States::Disabled});
}

void Controller_Catapult::OnStart()
{
    Controller::OnStart();
    catapult = Get<Catapult>();
    // A burst ends the gesture, so that a finger still held down does not pull on the next
    // balloon.
    catapult->Register_OnStateBegan(*this, [this](const State& newState, const State*) {
        if (newState.name == Catapult::States::PumpFail)
            GotoState(States::Disabled);
    });
    GotoState(States::Idle);
}

void Controller_Catapult::RegisterInputEvents()
{
    inputListener->OnFingerDown.Add(*this, &Controller_Catapult::Input_OnFingerDown);
    inputListener->OnFingerMove.Add(*this, &Controller_Catapult::Input_OnFingerMove);
    inputListener->OnFingerUp.Add(*this, &Controller_Catapult::Input_OnFingerUp);
    inputListener->OnFingerDragBegin.Add(*this, &Controller_Catapult::Consume);
    inputListener->OnFingerDragMove.Add(*this, &Controller_Catapult::Consume);
    inputListener->OnFingerDragEnd.Add(*this, &Controller_Catapult::Consume);
}

bool Controller_Catapult::Input_OnFingerDown(int, Vec2 fingerPos)
{
    if (catapult->IsLoaded() && GotoState(States::Flick))
        flickAttributes.Begin(FingerInWorld(fingerPos), catapult->GetLoadedPosition());
    return true;
}

bool Controller_Catapult::Input_OnFingerMove(int, Vec2 fingerPos)
{
    if (IsInState(States::Flick) || IsInState(States::Drag))
        flickAttributes.flick_TetherPosition = FingerInWorld(fingerPos);
    return true;
}

bool Controller_Catapult::Input_OnFingerUp(int, Vec2 fingerPos, float)
{
    const float travel = glm::distance(flickAttributes.flick_StartPosition, FingerInWorld(fingerPos));
    // A launch from "drag" makes the catapult choose "drop". A flick that ends less than 2 units
    // from its start throws nothing.
    if (IsInState(States::Drag))
        catapult->LaunchProjectile(Down, dragAttributes.drag_LaunchStrength);
    else if (IsInState(States::Flick) && travel >= ShortestFlick)
        Flick();
    GotoState(States::Idle);
    return true;
}

void Controller_Catapult::Flick()
{
    const Vec2 velocity = flickAttributes.ThrowVelocity();
    const float speed = glm::length(velocity) * flickAttributes.flick_LaunchStrength;
    catapult->LaunchProjectile({Normalized(velocity), 0},
                               std::clamp(speed, launch_SpeedMin, launch_SpeedMax));
}

void Controller_Catapult::UpdateTether()
{
    flickAttributes.Run(Time::Delta(), [] { return true; });
    catapult->UpdateLoadedPosition(flickAttributes.flick_BasePosition);
}

void Controller_Catapult::FlickUpdate()
{
    UpdateTether();
    const DragAttributes& drag = dragAttributes;
    const Vec2 finger = flickAttributes.flick_TetherPosition;
    const float travel = glm::distance(finger, flickAttributes.flick_StartPosition);
    // The base point trails a steadily moving finger by about its speed / flick_TetherStrength, so
    // a small lag means a slow drag. With the defaults, 5000 units of travel allow a lag of 5000 /
    // 10 * 4 = 2000, which a steady finger keeps to at speeds up to about 20000 units a second.
    const float lag = glm::distance(finger, flickAttributes.flick_BasePosition);
    if (travel >= drag.drag_DistanceThreshold &&
        lag <= travel / drag.drag_BaseDeltaBasis * drag.drag_BaseDeltaThreshold)
        GotoState(States::Drag);
}

} // namespace zelmo
