/*
 * Holds three unrelated controls. The twirl keeps two flags, spinUp and inFlight, which the finger
 * handlers set and OnUpdate acts on. The drag bar keeps a clamped value and reports its changes,
 * and the last control remembers where the main camera stood at the start and puts it back there
 * on a press.
 */
#include "defence/launcher/controls/SmallControls.h"

#include "defence/level/buttons/SpriteButton.h"
#include "engine/draw/Camera.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace zelmo {
namespace {

constexpr float TwirlDegreesPerSecond = 360;
/// It flies off so many degrees ahead of its rotation.
constexpr float TwirlLead = 65;
constexpr float TwirlFloorY = -10;

std::string PositionText(Vec2 position)
{
    return fmt::format("({:.1f}, {:.1f})", position.x, position.y);
}

} // namespace

void Controller_TouchTwirl::OnStart()
{
    initialPosition = Object().Position();
    initialRotation = Object().Angle();
}

void Controller_TouchTwirl::OnFingerDown(int, Vec2 fingerPos)
{
    Log::Info("Touch detected at: {}", PositionText(fingerPos));
    // A touch during a flight must not spin the object, as its angle is restored only on landing.
    spinUp = !inFlight;
}

void Controller_TouchTwirl::OnFingerUp(int, Vec2 fingerPos, float timeHeldDown)
{
    Log::Info("Untouch detected at: {} TimeHeld: {}", PositionText(fingerPos), timeHeldDown);
    Log::Info("Rotation: {}", Object().Angle());
    // Lifting a finger in mid-flight must not launch again, which would overwrite the speed.
    if (inFlight)
        return;
    spinUp = false;
    inFlight = true;
    // The launch angle is read at the moment of release: an object at 30 degrees leaves at 95,
    // with the full initialSpeed however long the finger was held.
    speed = Rotated({initialSpeed, 0}, Object().Angle() + TwirlLead);
    Log::Info("SpeedX: {} SpeedY: {}", speed.x, speed.y);
}

void Controller_TouchTwirl::OnUpdate()
{
    if (spinUp)
        Object().SetAngle(Object().Angle() + TwirlDegreesPerSecond * Time::Delta());
    if (inFlight)
        Fly();
}

void Controller_TouchTwirl::Fly()
{
    // The floor is tested before the move, so the object is drawn back at its start one update
    // after it has sunk below -10. The speed needs no clearing, since the next release sets it
    // anew.
    if (Object().Position().y < TwirlFloorY) {
        inFlight = false;
        Object().SetPosition(initialPosition).SetAngle(initialRotation);
        return;
    }
    // Gravity changes the speed first, and the move then uses the new speed. With the default of
    // -2500, an upward speed of 2000 is used up after 0.8 seconds.
    speed.y += gravityY * Time::Delta();
    Object().SetPosition(Object().Position() + Vec3(speed * Time::Delta(), 0));
}

void DragBar::SetAlpha(float value)
{
    // Listeners get the clamped value, and are called even if nothing changed: SetAlpha(1.4) on a
    // bar at 0.25 reports 1 and 0.25.
    const float oldAlpha = std::exchange(alpha, Clamp01(value));
    OnAlphaUpdate(alpha, oldAlpha);
}

void DragBar::RegisterInputEvents()
{
    inputListener->OnFingerDown.Add(*this, &DragBar::Input_OnFingerDown);
    inputListener->OnFingerUp.Add(*this, &DragBar::Input_OnFingerUp);
}

bool DragBar::Input_OnFingerDown(int fingerIndex, Vec2 fingerPos)
{
    Log::Info("DragBar:Input_OnFingerDown: Finger: {}Touched at:{}", fingerIndex, PositionText(fingerPos));
    return true;
}

bool DragBar::Input_OnFingerUp(int fingerIndex, Vec2 fingerPos, float timeHeldDown)
{
    Log::Info("DragBar:Input_OnFingerUp: Finger: {} Touched at:{} timeHeldDown: {}", fingerIndex,
              PositionText(fingerPos), timeHeldDown);
    return true;
}

void ReturnToContraption::OnStart()
{
    if (auto* button = Get<SpriteButton>())
        button->OnPressed.Add(*this, [this](SpriteButton&) { OnPressed(); });
    else
        Log::Warning("ReturnToContraption:Start: {} has no button.", Object().name);
    if (const Camera* camera = Camera::Main())
        returnPosition = camera->Object().Position();
}

void ReturnToContraption::OnPressed()
{
    // The main camera is looked up again at each press, so no pointer to it is kept from the
    // start.
    if (Camera* camera = Camera::Main())
        camera->Object().SetPosition(returnPosition);
}

} // namespace zelmo
