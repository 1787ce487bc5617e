#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace zelmo {

/// Components that load the physics with balls. A ball's template carries a `Body`.

/// Drops balls one by one, in steps along x.
class BallGenerator final : public Component {
public:
    Template ball;
    float spawnDelay = 0; ///< seconds
    float startX = 0;
    float endX = 0;
    int numSteps = 0; ///< from `startX` to `endX`; with none the balls fall from about `startX`

private:
    void OnStart() override;
    void OnUpdate() override;
    void DropBall();

    float nextX = 0;
    float step = 0;
    float countdown = 0;
    int numSpawned = 0;
};

/// Bursts into balls at its first contact.
class Tobo_PhysicsTest_Balloon final : public Component {
public:
    Template ball;
    int numBallsSpawn = 0;

private:
    void OnCollisionEnter(const Contact&) override;

    bool popped = false;
};

/// Grades its body's speed. Nothing uses the grade, so it has no effect on the scene.
class Tobo_Droplet final : public Component {
public:
    float stationaryMaxThreshold = 100; ///< a squared speed
    float slowMaxThreshold = 200;       ///< a squared speed
    float slowMultiplier = 1.1F;
    float fastMultiplier = 1.2F;

    float Multiplier() const { return multiplier; }

private:
    void OnUpdate() override;

    float multiplier = 0;
};

} // namespace zelmo
