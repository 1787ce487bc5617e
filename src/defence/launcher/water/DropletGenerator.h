#pragma once

#include "engine/scene/Template.h"

namespace zelmo {

class Droplet;
class DropletCache;

/// Sprays droplets from its object's place. They come from the level's cache if that holds its kind.
class DropletGenerator final : public Component {
public:
    Template dropletTemplate;
    float velocityMin = 40; ///< along the spray
    float velocityMax = 50;
    float velocityCrossMin = -15; ///< across it, at a base speed of 50; it grows with that speed's square
    float velocityCrossMax = 15;
    float baseVelocityModifier = 0.4F; ///< the share of the base velocity that every droplet inherits

    /// Sprays along the base velocity, or all around without one. Unless the limit is overridden, a generator
    /// sprays once in its life.
    void Generate(int numDroplets, Vec3 baseVelocity, float AOEDamage, bool overrideSpawnLimit);
    /// `Generate` for water that comes from no balloon, as often as it is asked for.
    void Shower(int numDroplets, Vec3 baseVelocity) { Generate(numDroplets, baseVelocity, 1, true); }

private:
    void OnStart() override { FindSupplies(); }

    void FindSupplies();
    Vec3 DrawVelocity(Vec3 baseVelocity) const;
    Vec3 DrawPosition(Vec3 baseVelocity) const;
    Droplet& TakeDroplet();

    bool generated = false;
    Ref<DropletCache> cache;
    Ref<SceneObject> dropletCollection;
};

} // namespace zelmo
