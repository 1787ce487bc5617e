/*
 * Carries a shot from launch to impact. Launch takes the damage from the weapon and sets up the
 * travel; a contact then hurts the unit it met, copies the hit conditions and leads to the impact,
 * which may hurt an area and destroy the object. The instant kind hurts its target in Launch and
 * has its impact when its time is up.
 */
#include "defence/launcher/weapons/WeaponProjectile.h"

#include "defence/Dimensions.h"
#include "defence/creeps/objects/Character.h"
#include "defence/launcher/water/Droplet.h"
#include "defence/launcher/weapons/Weapon.h"
#include "engine/draw/LineRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace zelmo {
namespace {

/// Area damage reaches every lane: a sphere is swept through the level from in front of it.
constexpr Vec3 SweepStart{0, 0, -100};
constexpr Vec3 SweepDirection{0, 0, 1};

constexpr Vec3 BeamLift{0, 0.5F, 0};
constexpr float BeamWidth = 0.3F;
constexpr Color BeamColor{1, 0, 0};

// Null means there is nothing to hurt here: either no character attributes or the Liquonian team.
Attribute_Character* VictimOn(const SceneObject& object)
{
    auto* attributes = object.Get<Attribute_Character>();
    return attributes && attributes->team != Team::Liquonian ? attributes : nullptr;
}

} // namespace

bool WeaponProjectile::CanBeFired(Weapon& weapon) const
{
    return weapon.GetTargetingInfo().valid;
}

void WeaponProjectile::Launch(Weapon& weapon)
{
    damage = static_cast<float>(weapon.shotDamage);
}

void WeaponProjectile::OnTriggerEnter(Collider& other)
{
    // A trigger contact that hurts nobody is passed through, whereas a solid collision below ends
    // in an impact whatever was hit.
    if (!Ignores(other) && Strike(other.Object()))
        Impact();
}

void WeaponProjectile::OnCollisionEnter(const Contact& contact)
{
    if (Ignores(contact.other))
        return;
    Strike(contact.other.Object());
    Impact();
}

/// One that has had its impact still gets the other contacts of that step.
bool WeaponProjectile::Ignores(const Collider& other) const
{
    // Shots do not set each other off, even when the collider belongs to a child of the other
    // projectile.
    return IsDoomed() || GetOnObjectOrParent<WeaponProjectile>(other.Object());
}

bool WeaponProjectile::Strike(const SceneObject& object)
{
    Attribute_Character* victim = VictimOn(object);
    if (!victim)
        return false;
    victim->AddHealth(-damage);
    // Remembered so that the area damage does not copy the conditions onto this character a second
    // time.
    impactTarget = object.Get<Character>();
    applyHitConditions(impactTarget);
    return true;
}

void WeaponProjectile::applyHitConditions(Character* character) const
{
    if (character)
        character->CopyConditions(hitConditions);
}

void WeaponProjectile::Impact()
{
    if (AOERadius > 0 && AOEDamage > 0)
        DamageArea();
    if (bDestroyOnImpact)
        Object().Destroy();
}

void WeaponProjectile::DamageArea()
{
    for (const Hit& hit : Physics::SweepSphere(Object().Position() + SweepStart, AOERadius, SweepDirection)) {
        Attribute_Character* victim = VictimOn(hit.collider->Object());
        if (!victim)
            continue;
        // The unit that was struck directly takes the area damage too, on top of the direct
        // damage; just its conditions are skipped.
        victim->AddHealth(-AOEDamage);
        if (auto* character = victim->Get<Character>(); character != impactTarget)
            applyHitConditions(character);
    }
}

bool WeaponProjectile_Instant::CanBeFired(Weapon& weapon) const
{
    // A valid aim may be a mere place, but this kind needs a unit to hurt.
    return WeaponProjectile::CanBeFired(weapon) && weapon.GetTargetingInfo().target;
}

void WeaponProjectile_Instant::Launch(Weapon& weapon)
{
    WeaponProjectile::Launch(weapon);
    // Within Shoot this is the cached answer that CanBeFired was given, not a new search.
    TrackObject* target = weapon.GetTargetingInfo().target;
    if (!target) {
        Object().Destroy();
        return;
    }
    impactTarget = dynamic_cast<Character*>(target);
    applyHitConditions(impactTarget);
    target->Attr_character().AddHealth(-damage);

    auto& beam = Object().Add<LineRenderer>();
    beam.sortingLayer = sorting::Effects;
    beam.color = BeamColor;
    beam.startWidth = beam.endWidth = BeamWidth;
    beam.start = weapon.Object().Position() + BeamLift;
    beam.end = target->Object().Position() + BeamLift;
}

void WeaponProjectile_Instant::OnUpdate()
{
    lifeTime -= Time::Delta();
    if (lifeTime < 0)
        Impact();
}

void WeaponProjectile_Lob::Launch(Weapon& weapon)
{
    WeaponProjectile::Launch(weapon);
    const float gravity = Physics::Gravity().y;
    const Vec3 way = weapon.GetTargetingInfo().location - Object().Position();
    // Squared vertical speed at the target's height. With gravity -10, arc 30 and a target 30
    // across and 40 up it is 900 - 800 = 100, so the flight takes (30 + 10) / 10 = 4 seconds and
    // the sideways speed is 7.5. Adding the root picks the later crossing, on the way down. A
    // target 50 up gives -100, out of reach, and the shot goes straight up.
    const float arrivalSpeedSquared = arc * arc + 2 * gravity * way.y;
    const bool withinReach = arrivalSpeedSquared >= 0;
    const float sideways = withinReach ? way.x * -gravity / (arc + std::sqrt(arrivalSpeedSquared)) : 0;
    Get<Body>()->SetVelocity({sideways, arc, 0});
}

void WeaponProjectile_Straight::Launch(Weapon& weapon)
{
    WeaponProjectile::Launch(weapon);
    // Depth is dropped, so the shot keeps its own z and the speed is not shared with that axis.
    const Vec2 way = weapon.GetTargetingInfo().location - Object().Position();
    velocity = Vec3(Normalized(way) * speed, 0);
    Object().SetAngle(AngleOf(way));
}

void WeaponProjectile_Straight::OnUpdate()
{
    // A pause stops the movement and the lifetime together, so a paused shot does not run out of
    // time.
    if (paused)
        return;
    Object().SetPosition(Object().Position() + velocity * Time::Delta());
    lifeTime -= Time::Delta();
    // Running out of time is no impact, so there is no area damage.
    if (lifeTime < 0)
        Object().Destroy();
}

} // namespace zelmo
