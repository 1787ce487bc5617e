/*
 * Stands an armed tower at one end of the track and units at chosen distances, then reads the
 * outcome from water spent and health lost. WithTower makes a plain tower, so that a test decides
 * its water, weapon, trigger and targeter; Arm swaps the last two on a machine gun. Triggers are
 * tried with real touches on the tower. The targeter tests give it no water, so nothing is fired
 * while they ask whom it would aim at.
 */
#include "Range.h"
#include "defence/Dimensions.h"
#include "defence/creeps/objects/Conditions.h"
#include "defence/creeps/scenes/UnitTemplates.h"
#include "defence/creeps/track/Track.h"
#include "defence/launcher/scenes/LauncherParts.h"
#include "defence/launcher/scenes/WeaponTemplates.h"
#include "defence/launcher/weapons/WeaponProjectile.h"
#include "defence/launcher/weapons/WeaponTargeter.h"
#include "defence/launcher/weapons/WeaponTrigger.h"
#include "engine/draw/TextRenderer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace zelmo {
namespace {

using namespace launcher;
using namespace testing;

constexpr float TowerX = 10;
constexpr Vec2 OnTheTower{TowerX, -12};

/// A bare track object with a store of water, which `arm` gives a weapon.
Template::Builder WithTower(int water, Template::Builder arm)
{
    const Template tower("Tower", [water, arm](SceneObject& object) {
        object.Add<Attribute_Character>().waterInitial = water;
        object.Add<Segmented_Track_Position>();
        object.Add<TrackObject>();
        object.Add<BoxCollider>().isTrigger = true;
        object.layer = collision::Unit;
        AddTouchArea(object, 1, Rect::Around({0, 2}, {6, 6}));
        // Comes last, so that whatever arms the tower finds its attributes, track position and
        // collider in place.
        arm(object);
    });
    return [tower](SceneObject& layer) { Range::StandOn(layer, tower, TowerX); };
}

/// The machine gun's weapon with another trigger and targeter.
template <class Trigger, class Targeter>
void Arm(SceneObject& tower)
{
    AddTowerWeapon(tower, TowerWeapon::MachineGun, {0, 3, 0});
    // The weapon arrives with a trigger and a targeter of its own. Both have to go, or the tower
    // would carry two of each.
    tower.Get<WeaponTrigger>()->Destroy();
    tower.Get<WeaponTargeter>()->Destroy();
    tower.Add<Trigger>();
    tower.Add<Targeter>();
}

// Measured against the initial health, so a unit that has gained health gives a negative number.
float DamageTo(const TrackObject& unit)
{
    return unit.Attr_character().health_initial - unit.Attr_character().Health();
}

int WaterOf(Range& range)
{
    return range.Get<Attribute_Basic>("Tower").Water();
}

TEST(Weapon, EachProjectileKindHurtsTheNearestEnemyInRangeUntilTheWaterRunsOut)
{
    // Two units of water pay for two shots: 4 each from the rifle, 2 from the machine gun and 3
    // from the grenade.
    const struct {
        TowerWeapon kind;
        float damage;
    } cases[] = {
        {TowerWeapon::Rifle, 2 * 4}, {TowerWeapon::MachineGun, 2 * 2}, {TowerWeapon::Grenade, 3 + 3}};
    for (const auto& [kind, damage] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        Range range(WithTower(2, [kind = kind](SceneObject& tower) {
            AddTowerWeapon(tower, kind, {0, 6, 0});
        }));
        // From the tower at 10 this unit is 30 away, and it stands there alone for two seconds
        // without costing any water. The nearer one is 14 away.
        const TrackObject& beyond = range.Stand(units::Hank(), -20);
        range.Run(2s);
        EXPECT_EQ(WaterOf(range), 2);

        const TrackObject& nearest = range.Stand(units::Hank(), -4);
        range.Run(5s);
        EXPECT_EQ(DamageTo(nearest), damage);
        EXPECT_EQ(DamageTo(beyond), 0);
        EXPECT_EQ(DamageTo(range.Get<TrackObject>("Tower")), 0);
        EXPECT_THAT(Scene::FindAll<WeaponProjectile>(), IsEmpty());
    }
}

/// A grenade that slows what it hurts, there and around.
void BuildSlowingGrenade(SceneObject& object)
{
    object.layer = collision::Shot;
    object.Add<SphereCollider>();
    object.Add<Body>();
    auto& shot = object.Add<WeaponProjectile_Lob>();
    shot.arc = 20;
    shot.AOERadius = 4;
    shot.hitConditions = units::SlowCondition();
}

TEST(WeaponProjectile, ItsHitConditionsSlowTheUnitsItHurtsOnceEachButNoneOutOfReach)
{
    Range range(WithTower(2, [](SceneObject& tower) {
        AddTowerWeapon(tower, TowerWeapon::Grenade, {0, 6, 0}).projectile = {"SlowGrenade",
                                                                             BuildSlowingGrenade};
    }));
    const TrackObject& beyond = range.Stand(units::Hank(), -20);
    const TrackObject& nearest = range.Stand(units::Hank(), -4);
    const TrackObject& beside = range.Stand(units::Imp(), -6);
    // Stops at the first harm done to the neighbour. It stands 2 from the target, inside the blast
    // radius of 4, while the far unit is 14 from the target.
    ASSERT_TRUE(range.Until([&] { return DamageTo(beside) > 0; }, 5s));

    EXPECT_EQ(nearest.Object().GetAll<Condition_Slow>().size(), 1U);
    EXPECT_EQ(beside.Object().GetAll<Condition_Slow>().size(), 1U);
    EXPECT_EQ(beyond.Object().Get<Condition_Slow>(), nullptr);
}

TEST(Weapon, AHoldTriggerFiresWhileHeldAtWhereTheFingerIsDraggedWithinRange)
{
    Range range(WithTower(10, Arm<WeaponTrigger_Hold, WeaponTargeter_TouchLocation>));
    range.Press(range.hand.Pixel(OnTheTower));
    range.Run(1s);
    // A finger resting on the tower itself fires nothing, even after a whole second.
    EXPECT_EQ(WaterOf(range), 10);

    range.MoveTo(range.hand.Pixel({-30, 10}));
    range.Run(0.8s);
    range.Release();
    // The finger is 40 to the left of the tower, but the aim is held at its range of 20, on the
    // finger's side.
    EXPECT_NEAR(range.Get<Weapon>("Tower").GetTargetingInfo().location.x,
                range.Object("Tower").Position().x - 20, 0.01);
    EXPECT_THAT(Scene::FindAll<WeaponProjectile>(), Not(IsEmpty()));
    range.Run(1s);
    // Three shots were fired during the 0.8 seconds of dragging. The second that has passed since
    // the release added none.
    EXPECT_EQ(WaterOf(range), 7);
    EXPECT_THAT(Scene::FindAll<WeaponProjectile>(), IsEmpty());
}

TEST(Weapon, ATouchTriggerSwitchesOnAfterItsDelayAndOffAgainAndTheCooldownIsShown)
{
    Range range(WithTower(10, [](SceneObject& tower) {
        Arm<WeaponTrigger_Touch, WeaponTargeter_Transform>(tower);
        tower.Get<WeaponTrigger_Touch>()->activateDelay = 1;
        tower.Get<WeaponTargeter_Transform>()->targetLocation = tower.AddChild("Mark").At(-5, 9);
        tower.Get<Weapon>()->attackCooldown = 2.6F;
        tower.AddChild("WeaponCooldownIndicator").Add<TextRenderer>();
    }));
    const auto& cooldown = range.Get<TextRenderer>("WeaponCooldownIndicator");
    range.TapAt(range.hand.Pixel(OnTheTower));
    // Just short of the delay of 1 second, so no water may have been spent yet.
    range.Run(0.9s);
    EXPECT_EQ(WaterOf(range), 10);
    range.Run(0.5s);
    // About 1.4 seconds after the tap the first shot is some 0.4 old, which leaves about 2.2 of
    // the 2.6 seconds. The label shows whole seconds.
    EXPECT_EQ(cooldown.text, "2");

    range.TapAt(range.hand.Pixel(OnTheTower));
    range.Run(4s);
    // Four seconds outlast the rest of the cooldown, so a weapon still switched on would have
    // fired again. Only the first shot was paid for.
    EXPECT_EQ(WaterOf(range), 9);
    EXPECT_EQ(cooldown.text, "");
}

TEST(WeaponTargeter, TheWateringOnePassesOverWhatIsFull)
{
    Range range(WithTower(0, Arm<WeaponTrigger, WeaponTargeter_WaterAbsorbers>));
    TrackObject& full = range.Stand(units::BlockerPlant(), 4);
    TrackObject& thirsty = range.Stand(units::BlockerPlant(), -4);
    // No room for water means full from the start. This plant is also the nearer one, at 6 against
    // 14, so going by distance alone would pick it.
    full.Attr_character().waterMax = 0;
    range.Step();

    EXPECT_EQ(range.Get<Weapon>("Tower").GetTargetingInfo().target, &thirsty);
}

TEST(WeaponTargeter, TheLeafyOnePrefersTheFurthestFireToAThirstyFriendToALeafyPlant)
{
    Range range(WithTower(0, Arm<WeaponTrigger, WeaponTargeter_LeafyPlantoid>));
    const auto target = [&] {
        // The targeter needs a step to take notice of a unit that has just been placed.
        range.Step();
        return range.Get<Weapon>("Tower").GetTargetingInfo().target.Get();
    };
    const TrackObject* best = nullptr;
    // Ordered from least to most wanted, so each newcomer has to take over as the target. The imp
    // at 1 beats Hank at -6, although Hank is further from the tower: furthest means furthest
    // along the track, towards higher x.
    for (const auto& [unit, x] : {std::pair(units::LeafyPlant(), 15.0F),
                                  {units::BlockerPlant(), 22.0F},
                                  {units::Hank(), -6.0F},
                                  {units::Imp(), 1.0F}}) {
        best = &range.Stand(unit, x);
        EXPECT_EQ(target(), best) << unit.Name();
    }
    // A second imp further back must not draw the aim away from the first.
    range.Stand(units::Imp(), -8);
    EXPECT_EQ(target(), best);
}

TEST(Weapon, AWateredLeafyPlantLobsItsWaterAtACreep)
{
    Range range([](SceneObject&) {});
    TrackObject& plant = range.Stand(units::LeafyPlant(), 5);
    const TrackObject& hank = range.Stand(units::Hank(), -3);
    range.Run(2s);
    plant.Attr_character().SetWater(2);
    range.Run(6s);

    // The plant's two units of water come to two points of damage, and the plant itself is not
    // hurt by its own shots.
    EXPECT_EQ(DamageTo(hank), 2);
    EXPECT_EQ(DamageTo(plant), 0);
}

} // namespace
} // namespace zelmo
