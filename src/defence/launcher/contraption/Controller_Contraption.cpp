/*
 * Turns finger events into a pull on the loaded balloon and, on release, into a throw or a return.
 * Finger down enters "flick", moves only set the tether target, and the state's update runs the
 * spring towards it. Lifting the finger calls launch(), which either hands a direction and an
 * acceleration to the contraption or enters "retract", where the same spring brings the balloon
 * home. AutoThrower drives this path from a timer, with a fixed gesture written into
 * flickAttributes.
 */
#include "defence/launcher/contraption/Controller_Contraption.h"

#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/contraption/Contraption.h"
#include "defence/launcher/contraption/FlickIndicators.h"
#include "defence/launcher/pumps/PumpControllers.h"
#include "engine/scene/Time.h"

namespace zelmo {
namespace {

/// Far less than a pixel, but more than the spring's steps lose to rounding.
constexpr float RetractTolerance = 1e-3F;

constexpr int FillsPerThrow = 5;
constexpr float FillSeconds = 0.05F;

} // namespace

void Controller_Contraption::InitStates()
{
    using Self = Controller_Contraption;
    AddState({.name = States::Idle});
    AddState({.name = States::Flick, .OnStateUpdate = &Self::UpdateTether});
    AddState({.name = States::Retract,
              .OnStateBegin = &Self::RetractBegin,
              .OnStateUpdate = &Self::RetractUpdate});
    AddState({.name = States::Disabled});
}

void Controller_Contraption::OnCreate()
{
    Controller::OnCreate();
    contraption = Get<Contraption>();
    trajectoryArrow = Object().GetInChildren<TrajectoryArrow>();
    if (trajectoryArrow)
        trajectoryArrow->Object().SetActive(false);
    GotoState(States::Idle);
}

void Controller_Contraption::RegisterInputEvents()
{
    const auto consume = &Controller_Contraption::Consume;
    inputListener->OnFingerDown.Add(*this, &Controller_Contraption::Input_OnFingerDown);
    inputListener->OnFingerMove.Add(*this, &Controller_Contraption::Input_OnFingerMove);
    inputListener->OnFingerUp.Add(*this, &Controller_Contraption::Input_OnFingerUp);
    inputListener->OnFingerDragBegin.Add(*this, consume);
    inputListener->OnFingerDragMove.Add(*this, consume);
    inputListener->OnFingerDragEnd.Add(*this, consume);
}

/// A finger that is lifted during the pause goes unheard.
void Controller_Contraption::OnPause()
{
    Controller::OnPause();
    if (IsInState(States::Flick))
        GotoState(States::Retract);
}

void Controller_Contraption::BeginFlick()
{
    GotoState(States::Flick);
    const Vec2 balloon = contraption->GetLoadedPosition();
    // Start, tether and base all begin at the balloon, so there is no pull until the finger moves.
    flickAttributes.Begin(balloon, balloon);
    if (trajectoryArrow)
        trajectoryArrow->Object().SetActive(false);
}

bool Controller_Contraption::Input_OnFingerDown()
{
    if (contraption->IsLoaded() && contraption->isFlickAllowed())
        BeginFlick();
    if (touchStopsAutofill)
        if (auto* autoFill = Scene::Find<Controller_AutoFillPump>("StagedPump"))
            autoFill->BalloonTouched();
    return true;
}

bool Controller_Contraption::Input_OnFingerMove(int, Vec2 fingerPos)
{
    if (IsInState(States::Flick))
        flickAttributes.flick_TetherPosition = FingerInWorld(fingerPos);
    return true;
}

bool Controller_Contraption::Input_OnFingerUp(int fingerIndex, Vec2 fingerPos, float)
{
    // Takes in the lifting point before launch() judges the pull. The smoothed velocity doesn't
    // include it, as no spring step runs in between.
    Input_OnFingerMove(fingerIndex, fingerPos);
    launch();
    return true;
}

void Controller_Contraption::UpdateTether()
{
    // The callback runs after each small step. Once the controller is idle, the frame's remaining
    // steps are dropped.
    flickAttributes.Run(Time::Delta(), [this] {
        if (flickAttributes.bDragBalloon)
            contraption->UpdateLoadedPosition(flickAttributes.flick_BasePosition);
        return !IsInState(States::Idle);
    });
}

void Controller_Contraption::RetractBegin()
{
    // The spring's target changes from the finger to the resting place, and finger moves can't
    // alter it in this state.
    flickAttributes.flick_TetherPosition = contraption->GetLaunchPosition();
}

void Controller_Contraption::RetractUpdate()
{
    UpdateTether();
    if (!contraption->IsLoaded() || glm::distance(contraption->GetLoadedPosition(),
                                                  flickAttributes.flick_TetherPosition) < RetractTolerance)
        GotoState(States::Idle);
}

bool Controller_Contraption::IsStrongEnough() const
{
    const FlickAttributes& flick = flickAttributes;
    // With a retract distance the speed decides, otherwise the length of the pull. A dragThreshold
    // of -1 passes every pull, as a distance is never below 0.
    if (contraption->retractDistance > 0)
        return glm::length(flick.ThrowVelocity()) > flick.retractVelocityThreshold;
    return glm::distance(flick.flick_StartPosition, flick.flick_TetherPosition) >= flick.dragThreshold;
}

void Controller_Contraption::launch()
{
    if (!IsInState(States::Flick))
        return;
    if (!IsStrongEnough()) {
        GotoState(States::Retract);
        return;
    }

    const Vec2 velocity = flickAttributes.ThrowVelocity();
    const Vec2 direction = Normalized(velocity);
    // At a strength of 50, a speed of 31 gives 1550, while a speed of 80 gives 4000 and is cut to
    // 3000.
    const float accel = std::clamp(glm::length(velocity) * flickAttributes.flick_LaunchStrength,
                                   launch_SpeedMin, launch_SpeedMax);
    contraption->LaunchProjectile(Vec3(direction, 0), accel);
    if (trajectoryArrow) {
        trajectoryArrow->Object().SetActive(true);
        trajectoryArrow->LookAt(direction, Vec2(0));
        // The clamp above keeps this between 0 and 1: 1550 gives 1450 / 2900 = 0.5.
        trajectoryArrow->SetStrength((accel - launch_SpeedMin) / (launch_SpeedMax - launch_SpeedMin));
    }
    GotoState(States::Idle);
}

void AutoThrower::OnStart()
{
    Controller_Contraption::OnStart();
    timer = tickFrequency;
}

void AutoThrower::OnUpdate()
{
    Controller_Contraption::OnUpdate();
    if (paused)
        return;
    timer -= Time::Delta();
    if (timer <= 0) {
        // Adding the period keeps the overshoot, so ticks don't drift. An update ticks at most
        // once, and later ones catch up after a long frame.
        timer += tickFrequency;
        Tick();
    }
}

void AutoThrower::Tick()
{
    // The count moves on even when nothing is loaded, so such a tick is lost, not put off.
    const bool throwing = counter >= FillsPerThrow;
    counter = throwing ? 0 : counter + 1;
    if (!contraption->IsLoaded())
        return;
    if (throwing) {
        BeginFlick();
        SetupThrow();
        launch();
    } else {
        contraption->Balloon_loaded()->FillBalloon(fillAmount, FillSeconds);
    }
}

// Must come after BeginFlick(), which resets these positions and the velocity, and before
// launch(). The default velocity has a length of about 42.8, which passes the threshold of 20 and
// at a strength of 50 gives about 2140.
void AutoThrower::SetupThrow()
{
    flickAttributes.flick_TetherPosition = tetherPosition;
    flickAttributes.flick_StartPosition = startPosition;
    flickAttributes.bUseVelocityApproximation = bUseVelocityApproximation;
    flickAttributes.vel_approx = vel_approx;
    flickAttributes.retractVelocityThreshold = retractVelocityThreshold;
    flickAttributes.dragThreshold = dragThreshold;
}

} // namespace zelmo
