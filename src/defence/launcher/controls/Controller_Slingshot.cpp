/*
 * Turns a drag into a launch. The finger handlers set only the wanted position and angle, and
 * OnUpdate applies them to the object. A touch takes the state from Idle to Pull, and lifting the
 * finger takes it to Release, which fires. The projectile's own reset then brings it back to Idle,
 * so a new pull has to wait for that.
 */
#include "defence/launcher/controls/Controller_Slingshot.h"

#include "defence/launcher/balloon/Projectile.h"
#include "defence/level/world/DFLayer.h"
#include "engine/physics/Body.h"

namespace zelmo {

void Controller_Slingshot::OnStart()
{
    using State = Projectile::State;
    FindLayer(layer, "explicity");
    body = projectile->Get<Body>();
    initialPosition = Object().Position();
    projectile->Register_OnStateBegan(*this, [this](const State& newState, const State*) {
        if (IsOn() && newState.name == Projectile::States::Reset)
            GotoState(SlingshotState::Reset);
    });
}

bool Controller_Slingshot::GotoState(SlingshotState state)
{
    // Without this check a touch during Release would drag the object again before the projectile
    // has been reset.
    if (state == SlingshotState::Pull && slingshotState != SlingshotState::Idle)
        return false;
    slingshotState = state;
    if (state == SlingshotState::Release) {
        Fire();
    } else if (state == SlingshotState::Reset) {
        projectile->Object().SetPosition(initialPosition);
        // Reset passes straight on to Idle, so it is never the current state once this method has
        // returned.
        slingshotState = SlingshotState::Idle;
    }
    return true;
}

void Controller_Slingshot::OnUpdate()
{
    if (slingshotState == SlingshotState::Pull)
        Object().SetPosition(desiredPosition);
    else if (slingshotState == SlingshotState::Release && body)
        desiredRotation = DFLayer::GetRotationFromDirection(body->Velocity());
    Object().SetAngle(static_cast<float>(desiredRotation));
}

void Controller_Slingshot::PullTowards(Vec2 fingerPos)
{
    const Vec2 pull = layer->ScreenToWorld(fingerPos) - initialPosition;
    // Keeps the direction of the pull but caps its length: with the default maxPull, a finger 200
    // away puts the object 125 away.
    desiredPosition = initialPosition + Vec3(Normalized(pull) * std::min(glm::length(pull), maxPull), 0);
}

void Controller_Slingshot::OnFingerDown(int, Vec2 fingerPos)
{
    if (!HasStarted() || !GotoState(SlingshotState::Pull))
        return;
    PullTowards(fingerPos);
    desiredRotation = Object().Angle();
}

void Controller_Slingshot::OnFingerMove(int, Vec2 fingerPos)
{
    if (slingshotState != SlingshotState::Pull)
        return;
    PullTowards(fingerPos);
    desiredRotation = DFLayer::GetRotationFromDirection(desiredPosition - initialPosition);
}

void Controller_Slingshot::OnFingerUp(int, Vec2, float)
{
    if (slingshotState == SlingshotState::Pull)
        GotoState(SlingshotState::Release);
}

void Controller_Slingshot::Fire()
{
    constexpr float LeastStrength = 0.5F;
    const Vec3 way = initialPosition - Object().Position();
    // Weak pulls are raised to half strength. With the defaults, a pull of 100 gives 0.8 * 2000 =
    // 1600, while one of 50 gives 0.4, which becomes 0.5 and so 1000.
    const float acceleration = std::max(glm::length(way) / maxPull, LeastStrength) * initialSpeed;
    projectile->LaunchProjectile(Normalized(way), acceleration, acceleration);
}

} // namespace zelmo
