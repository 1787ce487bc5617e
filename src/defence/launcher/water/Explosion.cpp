/*
 * Runs an explosion from its delayed start to its removal. Its collider stays off until `Trigger`,
 * which plays the sprite, spawns the effects, switches the collider on and sets the timer for the
 * clean-up. In between, creatures that enter the collider are handed the explosion if their team
 * is listed. The water variant adds a spray at the end of the same trigger.
 */
#include "defence/launcher/water/Explosion.h"

#include "defence/creeps/objects/TrackObject.h"
#include "defence/launcher/water/DropletGenerator.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/draw/SpriteClips.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"

namespace zelmo {

void Explosion::OnCreate()
{
    sprite = Object().GetInChildren<SpriteClips>();
    if (!sprite)
        Log::Warning("Explosion attached to object: {} has no child sprite", Object().name);
    area = Get<Collider>();
    // Keeps creatures from being hit before the explosion goes off.
    if (area)
        area->SetEnabled(false);
    else
        Log::Error("Explosion attached to object: {} has no child collider", Object().name);
}

void Explosion::OnStart()
{
    Start(TriggerNextFrame());
}

Routine Explosion::TriggerNextFrame()
{
    co_await NextFrame();
    Trigger();
}

void Explosion::Trigger()
{
    if (sprite)
        sprite->Play();
    SpawnEffects();
    if (area)
        area->SetEnabled(true);

    // Looks for the service object first so that the log tells a missing object from a missing
    // sound manager. Neither stops the explosion.
    if (!Scene::Find(ServiceObjectName))
        Log::Warning("StaticGlobals does not exist.");
    else if (auto* sounds = SoundManager_DF::Find())
        sounds->PlaySound(explosionSound);
    else
        Log::Warning("SoundManager does not exist. Check your StaticGlobals.");
    After(duration, [this] { CleanUp(); });
}

void Explosion::SpawnEffects()
{
    if (particleEffect) {
        const SceneObject& effect = Object().AddChild(particleEffect).SetLocalPosition(pfxOffset);
        for (ParticleEmitter* emitter : effect.GetAllInChildren<ParticleEmitter>())
            emitter->Play();
    }
    for (const ObjectLocationPair& pair : spawnOnCreation)
        if (pair.toSpawn && pair.socket)
            pair.SpawnUnder(Object());
}

void Explosion::OnTriggerEnter(Collider& other)
{
    auto* victim = other.Get<TrackObject>();
    // An empty team list therefore affects nobody.
    if (victim && std::ranges::count(teamsToAffect, victim->Attr_character().team) > 0)
        victim->ProcessExplosion(*this);
}

void Explosion::CleanUp()
{
    if (area)
        area->SetEnabled(false);
    Object().Destroy();
}

void WaterExplosion::Trigger()
{
    Explosion::Trigger();
    // Without a generator it acts as a plain explosion.
    if (auto* generator = Get<DropletGenerator>())
        generator->Shower(numDrops, baseInitialVelocity);
}

} // namespace zelmo
