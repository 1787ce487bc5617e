#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Module.h"

#include <array>
#include <cstdint>
#include <limits>

namespace zelmo {
namespace physics {
class World;
}

/// The rules and queries of the world of bodies and colliders. Its settings last for the run.
class Physics : public Module<Physics> {
public:
    static constexpr int LayerCount = 32;
    static constexpr std::uint32_t AllLayers = ~0U;
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    static Vec3 Gravity() { return Current().gravity; }
    static void SetGravity(Vec3 acceleration) { Current().gravity = acceleration; }

    /// Whether colliders on these two layers touch and overlap. At first all layers meet.
    static void SetLayersMeet(int first, int second, bool meet);
    /// One bit for each layer that this one meets.
    static std::uint32_t LayersMetBy(int layer);

    /// Makes two colliders pass through each other unnoticed, until undone or until either is switched off.
    static void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);
    static bool IsIgnored(const Collider& first, const Collider& second);

    /// Every collider, triggers included, that a sphere meets on its way or overlaps at its start; the
    /// nearest first. `layers` has one bit for each layer to test.
    static std::vector<Hit> SweepSphere(Vec3 origin, float radius, Vec3 direction,
                                        float maxDistance = Unlimited, std::uint32_t layers = AllLayers);

    Physics();
    ~Physics();

    /// Puts the objects of moving bodies back at their solved places, ahead of a step's hooks.
    void BeginStep();
    /// Runs the solver and then the contact and trigger hooks.
    void Solve();
    /// Shows the objects of moving bodies at this fraction of the way through their last step.
    void Interpolate(float fraction);

private:
    friend class Body;
    friend class Collider;

    /// Made when the first body or collider is switched on.
    physics::World& World();

    Vec3 gravity{0, -9.81F, 0};
    std::array<std::uint32_t, LayerCount> layersMet;
    std::unique_ptr<physics::World> world;
};

} // namespace zelmo
