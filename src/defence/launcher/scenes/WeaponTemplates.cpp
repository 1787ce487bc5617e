/*
 * Builds the weapons of leafy plants and armed track objects by setting up the shared `Weapon`
 * component and giving it a projectile template. The kind or stage decides the projectile, damage,
 * cooldown and cost, while a trigger and a targeter beside the weapon settle when and at what it
 * fires. Leafy weapons come as templates to be copied, whereas tower weapons are added straight to
 * an existing object.
 */
#include "defence/launcher/scenes/WeaponTemplates.h"

#include "defence/Dimensions.h"
#include "defence/launcher/scenes/LauncherParts.h"
#include "defence/launcher/scenes/WaterTemplates.h"
#include "defence/launcher/water/Droplet.h"
#include "defence/launcher/weapons/WeaponProjectile.h"
#include "defence/launcher/weapons/WeaponTargeter.h"
#include "defence/launcher/weapons/WeaponTrigger.h"
#include "defence/level/Pauser.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Physics.h"

#include <fmt/core.h>

namespace zelmo::launcher {
namespace {

struct LeafyStage {
    float cooldown;
    float range;
    int absorbs; ///< how much water a shot is worth
};

// Each stage improves on the last. Stage 1 gives 1 absorb every 1.6 seconds, about 0.6 a second,
// and stage 4 gives 3 every 0.6 seconds, which is 5 a second.
constexpr std::array<LeafyStage, 4> LeafyStages{{{1.6F, 12, 1}, {1.2F, 15, 2}, {0.9F, 18, 2}, {0.6F, 22, 3}}};
constexpr Vec3 LeafyMuzzle{0, 7, 0};

/// A droplet that is thrown. It is the water that does the harm or the good, so it lives on after landing.
Template LobbedDroplet(int absorbs)
{
    const auto build = [absorbs](SceneObject& object) {
        auto& droplet = object.Add<Droplet>();
        AddDropletBody(droplet);
        // The droplet counts these down as it is absorbed: at 3 it can be taken up twice with a
        // pause after each, and the third time uses it up.
        droplet.numAbsorbs = absorbs;
        auto& lob = object.Add<WeaponProjectile_Lob>();
        lob.arc = 16;
        lob.bDestroyOnImpact = false;
    };
    return {"LobbedDroplet", build};
}

// Hands back the collider, which is solid by default, so that each shot can decide whether it
// passes through things or knocks against them.
SphereCollider& AddShotBody(SceneObject& object, std::string_view sprite)
{
    object.layer = collision::Shot;
    object.Add<SpriteRenderer>(Sprite::Load(WaterSheet, sprite)).sortingLayer = sorting::Effects;
    object.Add<Pauser>();
    return object.Add<SphereCollider>();
}

// It has neither a picture nor a collider, as nothing has to travel to the target.
void BuildBeam(SceneObject& object)
{
    object.Add<WeaponProjectile_Instant>().lifeTime = 0.2F;
}

void BuildPellet(SceneObject& object)
{
    AddShotBody(object, "pellet").isTrigger = true;
    auto& shot = object.Add<WeaponProjectile_Straight>();
    shot.speed = 40;
    shot.lifeTime = 0.7F;
}

void BuildGrenade(SceneObject& object)
{
    AddShotBody(object, "grenade");
    // The lobbed grenade gets a body and keeps its collider solid, unlike the pellet.
    object.Add<Body>();
    auto& shot = object.Add<WeaponProjectile_Lob>();
    shot.arc = 20;
    shot.AOERadius = 4;
    shot.AOEDamage = 3;
}

void BuildCrosshair(SceneObject& object)
{
    object.Add<SpriteRenderer>(Sprite::Load(WaterSheet, "crosshair")).sortingLayer = sorting::Effects;
}

} // namespace

Template LeafyWeapon(int stage)
{
    // The stage is looked up here and not when a copy is made, so a stage outside 1 to 4 throws
    // `std::out_of_range` at this call. Stage 1 reads entry 0. The tuning is copied into the
    // function.
    const auto build = [tuning = LeafyStages.at(stage - 1)](SceneObject& object) {
        auto& weapon = object.Add<Weapon>();
        weapon.projectile = LobbedDroplet(tuning.absorbs);
        weapon.fireProjectileOffset = LeafyMuzzle;
        // A hit does no damage by itself, because the effect comes from the water in the droplet.
        weapon.shotDamage = 0;
        weapon.attackCooldown = tuning.cooldown;
        weapon.range = tuning.range;
        object.Add<WeaponTrigger_AutoShoot>().activateDelay = 0.3F;
        object.Add<WeaponTargeter_LeafyPlantoid>();
    };
    return {fmt::format("LeafyWeapon{}", stage), build};
}

Weapon& AddTowerWeapon(SceneObject& tower, TowerWeapon kind, Vec3 muzzle)
{
    auto& weapon = tower.Add<Weapon>();
    weapon.fireProjectileOffset = muzzle;
    // Only what differs between the kinds is set. The range is left at the weapon's default for
    // all three, and the shot cost for all but the grenade.
    switch (kind) {
    case TowerWeapon::Rifle:
        weapon.projectile = {"Beam", BuildBeam};
        weapon.shotDamage = 4;
        weapon.attackCooldown = 1.2F;
        break;
    case TowerWeapon::MachineGun:
        weapon.projectile = {"Pellet", BuildPellet};
        weapon.shotDamage = 2;
        weapon.attackCooldown = 0.4F;
        break;
    case TowerWeapon::Grenade:
        weapon.projectile = {"Grenade", BuildGrenade};
        weapon.targetingIndicatorTemplate = {"Crosshair", BuildCrosshair};
        weapon.shotCost = 2;
        weapon.shotDamage = 3;
        weapon.attackCooldown = 2;
        break;
    }
    tower.Add<WeaponTrigger_AutoShoot>();
    tower.Add<WeaponTargeter_NearestUnit>();
    return weapon;
}

} // namespace zelmo::launcher
