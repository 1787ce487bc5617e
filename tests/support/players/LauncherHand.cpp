/*
 * Turns a wish to hit a world point into a press or drag on the screen. A throw first tries out
 * the launcher's spring on a copy, to learn how far and how fast a stroke sends the balloon. It
 * then solves the flight for the finger's velocity, and drags over just as many frames as the
 * trial had. Pumping and throwing both begin with a balloon that is loaded and at rest, and do
 * nothing without one.
 */
#include "support/players/LauncherHand.h"

#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/contraption/Contraption.h"
#include "defence/launcher/contraption/Controller_Contraption.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "support/Phone.h"

namespace zelmo {
namespace {

constexpr double StrokeSeconds = 0.1;
constexpr float ShortestFlight = 0.3F;
constexpr float LongestFlight = 1.6F;
// Must stay below LongestFlight, or the loop in StrokeFor would not run and the stroke would be
// zero.
constexpr float LobFlight = 1.55F;
constexpr float FlightStep = 0.05F;

/// What a stroke at one unit a second does to the balloon. A faster one does so in proportion.
struct Feel {
    // Distance the balloon has moved by the end of the stroke.
    float carry;
    // Units a second at which it then flies off.
    float speed;
};

// The spring is taken by value, so the trial leaves the launcher's own untouched.
Feel FeelOf(FlickSpring spring, int frames, float frameSeconds)
{
    spring.Begin({}, {});
    for (int frame = 0; frame < frames; ++frame) {
        spring.flick_TetherPosition.x += frameSeconds;
        spring.Run(frameSeconds, [] { return true; });
    }
    return {spring.flick_BasePosition.x,
            spring.ThrowVelocity().x * spring.flick_LaunchStrength * Time::PhysicsDelta};
}

/// The finger's velocity for the flattest throw of at least `leastFlight` seconds that the launcher can make.
Vec2 StrokeFor(Vec2 way, Vec2 targetVelocity, float leastFlight, Feel feel, float topSpeed)
{
    Vec2 stroke{};
    for (float flight = leastFlight; flight < LongestFlight; flight += FlightStep) {
        // Physics moves in steps, which adds one step to the usual fall of g t²/2. For 0.3 s in
        // steps of 0.02 s it is g * 0.3 * 0.32 / 2 = 0.048 g.
        const Vec2 fall = Vec2(Physics::Gravity()) * flight * (flight + Time::PhysicsDelta) / 2.0F;
        // Carry and flight together must cover the way to where the target will be, less what
        // gravity adds.
        stroke = (way + targetVelocity * flight - fall) / (feel.carry + feel.speed * flight);
        // A longer flight is tried while the launch would be too fast. If none fits, the last
        // stroke tried is returned.
        if (glm::length(stroke) * feel.speed <= topSpeed)
            break;
    }
    return stroke;
}

} // namespace

Contraption& LauncherHand::Launcher() const
{
    return phone.Get<Contraption>("LiquidContraption");
}

Vec2 LauncherHand::Pixel(Vec2 worldPoint)
{
    return Camera::Main()->WorldToScreen({worldPoint, 0});
}

Vec2 LauncherHand::PumpButton() const
{
    return Pixel(phone.Object("StagedPump/Button").Position());
}

Balloon* LauncherHand::ReadyBalloon() const
{
    constexpr float Settled = 0.002F;
    const auto* launcher = Scene::Find<Contraption>("LiquidContraption");
    const bool ready =
        launcher && launcher->IsLoaded() && launcher->isFlickAllowed() &&
        glm::distance(launcher->GetLoadedPosition(), Vec2(launcher->GetLaunchPosition())) < Settled;
    return ready ? launcher->Balloon_loaded() : nullptr;
}

bool LauncherHand::WaitForBalloon()
{
    return phone.Until([this] { return ReadyBalloon() != nullptr; });
}

bool LauncherHand::PumpTo(int stage)
{
    const Ref<Balloon> balloon = ReadyBalloon();
    const auto gone = [&] { return !balloon || balloon->IsExploded(); };
    const auto done = [&] { return gone() || balloon->GetCurrentStageIndex() >= stage; };
    // A balloon already at or past the stage needs no press; a missing one gives false.
    if (done())
        return !gone();

    phone.Press(PumpButton());
    const bool inTime = phone.Until(done, 6s);
    // Lifts the finger after a timeout too, so that it isn't still down at the next touch.
    phone.Release();
    return inTime && !gone();
}

bool LauncherHand::FlickAt(Vec2 target, Vec2 targetVelocity)
{
    return Throw(target, targetVelocity, ShortestFlight);
}

bool LauncherHand::LobAt(Vec2 target, Vec2 targetVelocity)
{
    return Throw(target, targetVelocity, LobFlight);
}

bool LauncherHand::Throw(Vec2 target, Vec2 targetVelocity, float leastFlight)
{
    const Ref<Balloon> balloon = ReadyBalloon();
    if (!balloon)
        return false;
    const auto& control = *Launcher().Get<Controller_Contraption>();
    // Whole frames, at least one: 0.1 s at 1/30 s a frame is 3. The duration is worked out again
    // from them, so the drag matches the trial.
    const int frames = std::max(1, static_cast<int>(std::lround(StrokeSeconds / phone.frameSeconds)));
    const Phone::Duration duration(frames * phone.frameSeconds);
    const Feel feel = FeelOf(control.flickAttributes, frames, static_cast<float>(phone.frameSeconds));

    const Vec2 start = Launcher().GetLoadedPosition();
    const Vec2 stroke = StrokeFor(target - start, targetVelocity, leastFlight, feel,
                                  control.launch_SpeedMax * Time::PhysicsDelta);
    phone.Drag(Pixel(start), Pixel(start + stroke * static_cast<float>(duration.count())), duration);
    // A balloon that was let go can't be grabbed any more; one that burst meanwhile counts as not
    // thrown.
    return balloon && !balloon->IsGrabbable();
}

} // namespace zelmo
