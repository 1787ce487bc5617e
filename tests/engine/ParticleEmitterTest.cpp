/*
 * Checks that an emitter's particle count levels off, that a stopped emitter goes with its last
 * particle, and that particles draw nothing from the shared random sequence.
 */
#include "engine/draw/ParticleEmitter.h"
#include "engine/scene/Random.h"
#include "support/Phone.h"

#include <gtest/gtest.h>

namespace zelmo {
namespace {

TEST(ParticleEmitter, FlowsUntilStoppedAndGoesWithItsLastParticle)
{
    Phone phone([](Scene& scene) {
        scene.Add("Sparks").Add<ParticleEmitter>(ParticleStyle{.rate = 20, .burst = 5}).destroyWhenDone =
            true;
    });
    auto& sparks = phone.Get<ParticleEmitter>("Sparks");
    EXPECT_EQ(sparks.ParticleCount(), 5);

    phone.Run(3s);
    // At 20 a second the count holds near 20 only if a particle lives about one second; the burst
    // of 5 has gone by then.
    EXPECT_NEAR(sparks.ParticleCount(), 20, 1);

    sparks.Stop();
    // Half a second leaves particles alive; 1.1 s outlasts them.
    phone.Run(0.5s);
    EXPECT_TRUE(phone.Shows("Sparks"));
    phone.Run(0.6s);
    EXPECT_FALSE(phone.Shows("Sparks"));
}

TEST(ParticleEmitter, LeavesTheGamesRandomNumbersAlone)
{
    const auto numberAfterBurst = [](int burst) {
        Phone phone(
            [=](Scene& scene) { scene.Add("Sparks").Add<ParticleEmitter>(ParticleStyle{.burst = burst}); });
        return Random::Value();
    };

    EXPECT_EQ(numberAfterBurst(0), numberAfterBurst(50));
}

} // namespace
} // namespace zelmo
