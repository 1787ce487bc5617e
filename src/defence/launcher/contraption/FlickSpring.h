#pragma once

#include "engine/scene/Math.h"

namespace zelmo {

/// Turns a finger's movement into a throw. A base point is pulled after the finger by a spring, and the
/// smoothed velocity of that point is the throw's direction and strength. Positions are in the world.
struct FlickSpring {
    Vec2 flick_StartPosition{0};
    Vec2 flick_BasePosition{0};
    Vec2 flick_TetherPosition{0};    ///< where the spring pulls to
    float flick_TetherStrength = 10; ///< per second
    float flick_LaunchStrength = 50; ///< acceleration per unit of speed
    Vec2 vel_approx{0};
    bool bUseVelocityApproximation = true; ///< otherwise the throw follows the spring's present pull
    float vel_pastWeight = 0.4F;           ///< the share of the velocity that is kept over 1/60 s
    float vel_smallVelocity = 0.0001F;     ///< anything slower is no movement

    void Begin(Vec2 start, Vec2 base);
    Vec2 ThrowVelocity() const;

    /// Runs the spring for a frame. It takes many small steps, over which the pull travels from where it was
    /// in the last frame, so that a gesture throws alike at any frame rate. `afterStep` says whether to go
    /// on.
    template <class Callback>
    void Run(float seconds, Callback afterStep)
    {
        const Vec2 from = previousTether;
        const Vec2 to = previousTether = flick_TetherPosition;
        const float steps = std::ceil(seconds / LongestStep);
        for (float step = 1; step <= steps; ++step) {
            Step(Lerp(from, to, step / steps), seconds / steps);
            if (!afterStep())
                return;
        }
    }

private:
    static constexpr float LongestStep = 1.0F / 240;

    void Step(Vec2 tether, float seconds);

    Vec2 previousTether{0};
};

/// Where a finger is in the world, as the main camera sees it.
Vec2 FingerInWorld(Vec2 fingerPos);

} // namespace zelmo
