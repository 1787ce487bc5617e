/*
 * Moves the base point towards the tether step by step and smooths its velocity, which becomes the
 * throw.
 */
#include "defence/launcher/contraption/FlickSpring.h"

#include "engine/draw/Camera.h"

namespace zelmo {

void FlickSpring::Begin(Vec2 start, Vec2 base)
{
    flick_StartPosition = flick_TetherPosition = previousTether = start;
    flick_BasePosition = base;
    vel_approx = Vec2(0);
}

Vec2 FlickSpring::ThrowVelocity() const
{
    return bUseVelocityApproximation ? vel_approx : flick_TetherPosition - flick_BasePosition;
}

void FlickSpring::Step(Vec2 tether, float seconds)
{
    constexpr float WeightingsPerSecond = 60;
    const Vec2 velocity = (tether - flick_BasePosition) * flick_TetherStrength;
    // The exponent fits the smoothing to the step's length: a step of 1/240 s keeps 0.4^0.25,
    // about 0.8, of the old velocity, and four of them keep 0.4.
    vel_approx = Lerp(velocity, vel_approx, std::pow(vel_pastWeight, seconds * WeightingsPerSecond));
    if (glm::length(vel_approx) < vel_smallVelocity)
        vel_approx = Vec2(0);
    flick_BasePosition += velocity * seconds;
}

Vec2 FingerInWorld(Vec2 fingerPos)
{
    return Camera::Main()->ScreenToWorld(fingerPos);
}

} // namespace zelmo
