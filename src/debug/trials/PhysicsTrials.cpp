/*
 * Loads the physics with thrown balls and grades how fast a body moves. `BallGenerator` and the
 * balloon share `ThrowBall`, which creates a ball from a template and pushes it with a random
 * force from the given range.
 */
#include "debug/trials/PhysicsTrials.h"

#include "core/services/Lookup.h"
#include "debug/overlays/FrameTime.h"
#include "engine/physics/Body.h"
#include "engine/platform/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace zelmo {

namespace {

constexpr float StepJitter = 0.1F;
constexpr int BallsPerLogLine = 50;
constexpr int ParticlesPerBalloon = 10;

/// The ranges from which the force on a new ball is drawn.
constexpr Rect DropForces{{-1, 1}, {1, 10}};
constexpr Rect BurstForces{{-10, 125}, {10, 140}};

void ThrowBall(const Template& ball, Vec3 position, const Rect& forces)
{
    const SceneObject& object = ball.Instantiate(position, ball.Prototype().LocalAngle());
    const Vec3 force{Random::Range(forces.min.x, forces.max.x), Random::Range(forces.min.y, forces.max.y), 0};
    Ref(object.Get<Body>())->AddForce(force);
}

} // namespace

void BallGenerator::OnStart()
{
    nextX = startX;
    countdown = spawnDelay;
    // From 0 to 10 in 5 steps gives 2. The check avoids a division by zero.
    step = numSteps == 0 ? 0 : (endX - startX) / static_cast<float>(numSteps);
}

void BallGenerator::OnUpdate()
{
    countdown -= Time::Delta();
    // At most one ball falls per update, and the delay starts afresh after it, so a long frame is
    // not made up for.
    if (countdown >= 0)
        return;
    DropBall();
    countdown = spawnDelay;
    if (++numSpawned % BallsPerLogLine == 0)
        Log::Info("Num Spawned = {}", numSpawned);
}

void BallGenerator::DropBall()
{
    Vec3 position = Object().Position();
    position.x = nextX;
    // The position was taken before this, so the first ball falls at exactly `startX`. Once the
    // next place lies beyond `endX`, the row begins again.
    nextX += step + Random::Range(-StepJitter, StepJitter);
    if (nextX > endX)
        nextX = startX;
    ThrowBall(ball, position, DropForces);
}

void Tobo_PhysicsTest_Balloon::OnCollisionEnter(const Contact&)
{
    // Keeps a further contact from bursting the balloon twice.
    if (popped)
        return;
    for (int count = 0; count < numBallsSpawn; ++count)
        ThrowBall(ball, Object().Position(), BurstForces);

    if (FPSLogger* frameLog = Lookup<FPSLogger>("FPSLogger")) {
        frameLog->numParticles += ParticlesPerBalloon;
        Log::Info("popped: {}", frameLog->numParticles);
    }
    popped = true;
    Object().Destroy();
}

void Tobo_Droplet::OnUpdate()
{
    const Vec2 velocity = Ref(Get<Body>())->Velocity();
    const float squaredSpeed = glm::dot(velocity, velocity);
    // Comparing squares saves a root. With the default thresholds a velocity of (6, 6) gives 72
    // and grade 0, (10, 5) gives 125 and 1.1, and (12, 9) gives 225 and 1.2.
    if (squaredSpeed < stationaryMaxThreshold)
        multiplier = 0;
    else
        multiplier = squaredSpeed < slowMaxThreshold ? slowMultiplier : fastMultiplier;
}

} // namespace zelmo
