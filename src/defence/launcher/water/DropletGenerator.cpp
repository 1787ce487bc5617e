/*
 * Turns a request for water into single droplets, each with a randomly drawn velocity and starting
 * place. A droplet comes from the level's cache when its template matches, and is otherwise
 * instantiated. It then gets its place, balloon number, velocity and, for the damaging kind, its
 * damage and source. The supplies are looked up at the start, or during the first spray if that
 * comes earlier.
 */
#include "defence/launcher/water/DropletGenerator.h"

#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/water/Droplet.h"
#include "defence/launcher/water/DropletCache.h"
#include "defence/level/LevelController.h"
#include "engine/physics/Body.h"
#include "engine/platform/Log.h"
#include "engine/scene/Random.h"

namespace zelmo {
namespace {

// Equals a speed of 0.1, below which a velocity counts as having no direction.
constexpr float StillSpeedSquared = 0.01F;
constexpr float FullSpreadSpeedSquared = 50 * 50;
constexpr Vec3 SprayOffset{0, -0.5F, 0};

bool IsStill(Vec3 velocity)
{
    return glm::dot(velocity, velocity) < StillSpeedSquared;
}

Vec3 DirectionOf(Vec3 baseVelocity)
{
    // The upward fallback serves the starting place alone, since a still spray picks its velocity
    // before asking for a direction.
    return IsStill(baseVelocity) ? Vec3(0, 1, 0) : Normalized(baseVelocity);
}

Vec3 SideOf(Vec3 direction)
{
    return glm::cross(direction, Vec3(0, 0, 1));
}

} // namespace

void DropletGenerator::FindSupplies()
{
    dropletCollection = Scene::Find("DropletCollection");
    if (!dropletCollection)
        dropletCollection = Scene::Current().Add("DropletCollection");

    cache = Scene::Find<DropletCache>("LevelGlobals");
    if (cache && cache->dropletTemplate != dropletTemplate) {
        Log::Warning("WARNING: Cache has the template {} for droplet generator with template {}",
                     cache->dropletTemplate.Name(), dropletTemplate.Name());
        // Without the cache, `TakeDroplet` instantiates this generator's own template, so a
        // mismatch costs speed but not the right kind of droplet.
        cache = nullptr;
    }
}

void DropletGenerator::Generate(int numDroplets, Vec3 baseVelocity, float AOEDamage, bool overrideSpawnLimit)
{
    // The flag is set even by an overridden call, so a `Shower` uses up the one limited spray.
    if (std::exchange(generated, true) && !overrideSpawnLimit)
        return;
    if (!dropletCollection)
        FindSupplies();

    auto* balloon = Get<Balloon>();
    for (int count = 0; count < numDroplets; ++count) {
        const Vec3 velocity = DrawVelocity(baseVelocity);
        const Vec3 position = DrawPosition(baseVelocity);
        Droplet& droplet = TakeDroplet();
        droplet.Object().SetPosition(position).SetAngle(0).SetParent(dropletCollection);
        // Writing -1 too keeps a reused droplet from passing for water of an earlier balloon.
        droplet.SetBalloonID(balloon ? balloon->BalloonID() : -1);
        droplet.Get<Body>()->SetVelocity(velocity);
        if (auto* damaging = dynamic_cast<Droplet_AOEStage*>(&droplet)) {
            damaging->AOEDamage = AOEDamage;
            damaging->SetSourceBalloon(balloon);
        }
    }
    if (auto* level = LevelController::Find())
        level->notifyWaterGenerated(numDroplets);
}

Vec3 DropletGenerator::DrawVelocity(Vec3 baseVelocity) const
{
    const float speed = Random::Range(velocityMin, velocityMax);
    const float cross = Random::Range(velocityCrossMin, velocityCrossMax);
    if (IsStill(baseVelocity))
        return Normalized(Vec3{Random::Range(-1, 1), Random::Range(-1, 1), 0}) * speed;

    const Vec3 direction = DirectionOf(baseVelocity);
    // At a base speed of 25 this is 625 / 2500 = 0.25, so a cross speed of 15 adds 3.75 sideways.
    // Above 50 the factor exceeds 1.
    const float spread = glm::dot(baseVelocity, baseVelocity) / FullSpreadSpeedSquared;
    return baseVelocity * baseVelocityModifier + direction * speed + SideOf(direction) * cross * spread;
}

Vec3 DropletGenerator::DrawPosition(Vec3 baseVelocity) const
{
    const Vec3 direction = DirectionOf(baseVelocity);
    const float along = Random::Range(-1, 1);
    const float across = Random::Range(-1, 1);
    return Object().Position() + direction * along + SideOf(direction) * across + SprayOffset;
}

Droplet& DropletGenerator::TakeDroplet()
{
    return cache ? cache->getDroplet() : *dropletTemplate.Instantiate().Get<Droplet>();
}

} // namespace zelmo
