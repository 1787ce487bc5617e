#pragma once

#include "defence/creeps/objects/Team.h"
#include "defence/level/ObjectLocationPair.h"
#include "defence/level/SoundManager_DF.h"

namespace zelmo {

class SpriteClips;

/// A short-lived area of damage. It goes off one frame after its start and then removes itself. Its object
/// needs a trigger collider, and `SpriteClips` on it or below it.
class Explosion : public Component {
public:
    float duration = 1; ///< seconds
    float damage = 10;
    std::vector<Team> teamsToAffect;
    Template particleEffect;
    Vec3 pfxOffset{0};
    std::vector<ObjectLocationPair> spawnOnCreation;
    DefenceSound explosionSound = DefenceSound::NONE;

    Ref<SceneObject> Creator;

    virtual void Trigger();

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine TriggerNextFrame();
    void SpawnEffects();
    void CleanUp();

    Ref<SpriteClips> sprite;
    Ref<Collider> area;
};

/// An explosion that also sprays droplets, through the `DropletGenerator` on its object.
class WaterExplosion final : public Explosion {
public:
    Vec3 baseInitialVelocity{-1, 10, 0};
    int numDrops = 10;

    void Trigger() override;
};

} // namespace zelmo
