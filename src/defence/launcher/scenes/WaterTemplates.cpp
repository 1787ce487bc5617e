/*
 * Builds the templates for everything wet: the droplet, the ring of foam, the exploding bomb and
 * the rain cloud. The templates share a few helpers, so a droplet has the same body and looks
 * whether it comes from a spray or is thrown by a plant, and the splash and the bomb get their
 * blast from one place. A template holds a build function that runs when a copy is made, so
 * whatever it needs from the caller is captured by value.
 */
#include "defence/launcher/scenes/WaterTemplates.h"

#include "core/widgets/DestroyAfterDelay.h"
#include "defence/Dimensions.h"
#include "defence/creeps/objects/Attributes.h"
#include "defence/launcher/scenes/LauncherParts.h"
#include "defence/launcher/water/Droplet.h"
#include "defence/launcher/water/DropletGenerator.h"
#include "defence/launcher/water/Explosion.h"
#include "defence/launcher/water/Rain.h"
#include "defence/level/Pauser.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteClips.h"
#include "engine/physics/Physics.h"

namespace zelmo::launcher {
namespace {

constexpr float DropletRadius = 0.4F;
// Larger than the solid radius, so droplets sense each other 0.15 beyond their surface and can
// pool without being pressed together.
constexpr float PoolingRadius = 0.55F;
constexpr float SplashSeconds = 0.35F;
/// The radius of the ring at its widest, at a scale of 1.
constexpr float SplashArtRadius = 4;

SpriteClips& AddEffectSprite(SceneObject& object, std::string_view clip)
{
    auto& sprite = object.Add<SpriteClips>(WaterSheet, clip);
    sprite.sortingLayer = sorting::Effects;
    return sprite;
}

void BuildSoak(SceneObject& object)
{
    AddEffectSprite(object, "soak");
    object.Add<DestroyAfterDelay>(SplashSeconds);
}

} // namespace

/// The body of its own keeps the blast from counting as part of the balloon that it hangs below.
void AddBlast(Explosion& explosion, float radius, DefenceSound sound)
{
    SceneObject& object = explosion.Object();
    object.layer = collision::Blast;
    object.Add<Body>().kinematic = true;
    object.Add<SphereCollider>(radius).isTrigger = true;
    auto& sprite = AddEffectSprite(object, "splash");
    sprite.playAutomatically = false;
    // Fits the picture to the collider: a radius of 2 gives a scale of 0.5, and the bomb's radius
    // of 4 gives 1.
    sprite.scale = Vec2(radius / SplashArtRadius);
    explosion.duration = SplashSeconds;
    explosion.explosionSound = sound;
}

// The droplet component has to be on the object already. `Droplet::OnCreate` finds the children by
// the names "Trigger" and "Visual", so these must match in both places.
void AddDropletBody(Droplet& droplet)
{
    droplet.visualSize = 1.25F;
    droplet.slowMultiplier = 1.1F;
    droplet.fastMultiplier = 1.35F;
    droplet.puddleMultiplier = 1.4F;
    droplet.isometricDepth = 2;
    droplet.stationaryEvaporateTime = 3;
    droplet.destroyDelay = 0.15F;
    droplet.absorbEffect = {"Soak", BuildSoak};

    SceneObject& object = droplet.Object();
    object.layer = collision::Water;
    // The droplet turns its visual and shifts it in a pool by local values, which a rolling body
    // would carry round with it.
    object.Add<Body>().lockRotation = true;
    auto& solid = object.Add<SphereCollider>(DropletRadius);
    solid.bounciness = 0.55F;
    solid.friction = 0.35F;
    // A child of its own gives the pooling area another layer than the solid body, and that layer
    // is how droplets recognise each other's reach.
    SceneObject& reach = object.AddChild("Trigger");
    reach.layer = collision::WaterReach;
    reach.Add<SphereCollider>(PoolingRadius).isTrigger = true;
    object.AddChild("Visual").Add<MeshRenderer>().sprite = Sprite::Load(WaterSheet, "blob");
    object.Add<Pauser>();
}

Template WaterDroplet()
{
    return {"Droplet", [](SceneObject& object) { AddDropletBody(object.Add<Droplet_AOEStage>()); }};
}

DropletGenerator& AddSprayer(SceneObject& object)
{
    // The cross range is the same to both sides, so the spray has no leaning of its own.
    auto& generator = object.Add<DropletGenerator>();
    generator.dropletTemplate = WaterDroplet();
    generator.velocityMin = 3;
    generator.velocityMax = 16;
    generator.velocityCrossMin = -13;
    generator.velocityCrossMax = 13;
    generator.baseVelocityModifier = 0.2F;
    return generator;
}

Template Splash(float radius, DefenceSound sound)
{
    // The two values are copied, since the function is used after `Splash` has returned.
    const auto build = [radius, sound](SceneObject& object) {
        auto& explosion = object.Add<Explosion>();
        explosion.damage = 0;
        explosion.teamsToAffect = {Team::Plantoid};
        AddBlast(explosion, radius, sound);
    };
    return {"Splash", build};
}

Template WaterBomb()
{
    const auto build = [](SceneObject& object) {
        auto& explosion = object.Add<WaterExplosion>();
        explosion.teamsToAffect = {Team::Combustible};
        // With this radius the ring is shown at its natural size.
        AddBlast(explosion, SplashArtRadius, DefenceSound::WAT_Splash);
        AddSprayer(object);
    };
    return {"WaterBomb", build};
}

Template Cloud(float inputPriority)
{
    const auto build = [inputPriority](SceneObject& object) {
        AddPicture(object, "cloud", sorting::Effects);
        AddMeter(object.AddChild("WaterMeter").At(-2, 3), sorting::Labels);
        AddTouchArea(object, inputPriority, Rect::Around({0, 0}, {9, 6}));
        AddSprayer(object);

        auto& store = object.Add<Attribute_Basic>();
        // The cloud starts with a full store of 12, so it does not have to fill before its first
        // rain.
        store.waterInitial = store.waterMax = 12;
        store.waterRegenAmount = 2;
        object.Add<RainCloud>().baseInitialVelocity = {0, -5, 0};
        object.Add<Pauser>();
    };
    return {"RainCloud", build};
}

} // namespace zelmo::launcher
