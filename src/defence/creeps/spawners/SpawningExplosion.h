#pragma once

#include "defence/launcher/water/Explosion.h"

namespace zelmo {

class Spawner;

/// An explosion that leaves creeps behind, through the `Spawner` on its object. All such explosions take the
/// lanes in one shared rotation.
class SpawningExplosion final : public Explosion {
public:
    Template templateToSpawn;
    int numberToSpawn = 0;
    float maxSpawnOffset = 0; ///< world units to either side

    void Trigger() override;
    void OnCreate() override;

private:
    Ref<Spawner> spawner;
};

} // namespace zelmo
