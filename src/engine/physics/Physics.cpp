/*
 * Keeps the layer rules and gravity, and passes steps and sweeps on to a world that is made on
 * first use. Until then sweeps find nothing and steps do nothing. Layer rules and ignored pairs
 * are written on both sides, so either side can be asked.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/backend/World.h"

namespace zelmo {

void Physics::SetLayersMeet(int first, int second, bool meet)
{
    const auto set = [meet](int layer, int other) {
        std::uint32_t& met = Current().layersMet[physics::LayerIndex(layer)];
        // Parting layers 2 and 5 clears bit 5 in the entry of 2, and the second call clears bit 2
        // in the entry of 5.
        met = meet ? met | physics::LayerBit(other) : met & ~physics::LayerBit(other);
    };
    set(first, second);
    set(second, first);
}

std::uint32_t Physics::LayersMetBy(int layer)
{
    return Current().layersMet[physics::LayerIndex(layer)];
}

void Physics::IgnoreCollision(Collider& first, Collider& second, bool ignore)
{
    const auto set = [ignore](Collider& collider, Collider& other) {
        // Removing the entry first keeps a repeated call from listing it twice, and clears out
        // destroyed colliders on the way.
        std::erase_if(collider.ignored,
                      [&other](const Collider* entry) { return !entry || entry == &other; });
        if (ignore)
            collider.ignored.emplace_back(other);
    };
    set(first, second);
    set(second, first);
}

bool Physics::IsIgnored(const Collider& first, const Collider& second)
{
    return std::ranges::any_of(first.ignored, [&second](const Collider* entry) { return entry == &second; });
}

std::vector<Hit> Physics::SweepSphere(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                      std::uint32_t layers)
{
    const auto& world = Current().world;
    return world ? world->Cast({origin, Normalized(direction), maxDistance, radius}, layers)
                 : std::vector<Hit>();
}

Physics::Physics()
{
    layersMet.fill(AllLayers);
}

// Defined here because the unique_ptr needs the complete World to delete it.
Physics::~Physics() = default;

void Physics::BeginStep()
{
    // A fraction of 1 is the end of the last step.
    Interpolate(1);
}

void Physics::Solve()
{
    if (world)
        world->Step(gravity);
}

void Physics::Interpolate(float fraction)
{
    if (world)
        world->Show(fraction);
}

physics::World& Physics::World()
{
    if (!world)
        world = std::make_unique<physics::World>();
    return *world;
}

} // namespace zelmo
