/*
 * Assembles the buildings of a level, and the fill lesson's target, from components. Each public
 * function returns a template, a name paired with a build function, and the parts are added when
 * that function runs on an object. Most build functions start with AddBuilding, which supplies
 * attributes, the building component, a body, a trigger box and a pauser. Helpers then add wear,
 * water meters or blocking, and they rely on what AddBuilding has already put on the object.
 */
#include "defence/level/scenes/BuildingTemplates.h"

#include "core/input/InputListener.h"
#include "core/widgets/ProgressBar_Meter.h"
#include "defence/Dimensions.h"
#include "defence/creeps/objects/DamageTinter.h"
#include "defence/creeps/scenes/UnitParts.h"
#include "defence/creeps/scenes/UnitTemplates.h"
#include "defence/creeps/spawners/Spawner.h"
#include "defence/creeps/track/MovementController.h"
#include "defence/creeps/track/Track.h"
#include "defence/creeps/track/TrackObstacleData.h"
#include "defence/launcher/balloon/BalloonCollisionData.h"
#include "defence/launcher/scenes/WeaponTemplates.h"
#include "defence/launcher/weapons/WeaponTargeter.h"
#include "defence/level/Pauser.h"
#include "defence/level/buildings/AnimController_DamageStates.h"
#include "defence/level/buildings/Buckets.h"
#include "defence/level/buildings/CastleGates.h"
#include "defence/level/buildings/GateAnimControllers.h"
#include "defence/level/buildings/Shaker.h"
#include "defence/level/objectives/LearnFillTarget.h"
#include "defence/level/scenes/GuiParts.h"
#include "defence/level/scenes/Labels.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace zelmo::drenchford {

namespace {

using Band = AnimController_DamageStates::DamageStateData;

// The values in which buildings differ, with defaults for a plain friendly one. Callers name just
// the fields they change, in the order declared here, as designated initializers require. The
// campfire sets team and health and so keeps the 4 by 4 box and a water limit of 10.
struct Build {
    Team team = Team::Liquonian;
    Size size = Size::Medium;
    Vec2 box{4, 4};
    float health = 30;
    int water = 10;
};

template <class Kind>
Kind& AddBuilding(SceneObject& object, const Build& build)
{
    // The attributes are added and filled in first, so the building component never sits on the
    // object without them. Initial and maximum health are the same number, so every building
    // starts whole.
    auto& attributes = object.Add<Attribute_Character>();
    attributes.team = build.team;
    attributes.size = build.size;
    attributes.health_max = attributes.health_initial = build.health;
    attributes.waterMax = build.water;

    auto& building = object.Add<Kind>();
    building.scoreLabelTemplate = PointsLabel();
    // The team picks the sound: water sizzles on a Combustible building such as the campfire and
    // is absorbed by the others. The impact sound below is a default that a caller can replace
    // through the returned reference, as BuildGates does.
    building.waterAbsorbSound =
        build.team == Team::Combustible ? DefenceSound::WAT_Sizzle : DefenceSound::WAT_Absorb_L;
    building.impactSound = DefenceSound::CAN_Damage;

    object.layer = collision::Unit;
    object.Add<Segmented_Track_Position>();
    object.Add<Body>().kinematic = true;
    object.Add<BoxCollider>().isTrigger = true;
    units::FitBox(object, build.box);
    object.Add<Pauser>();
    return building;
}

void BlockEveryCreep(SceneObject& object)
{
    auto& obstacle = object.Add<TrackObstacleData>();
    // Combustible is the one team listed, together with four sizes. The gates, the can and the
    // tower call this; the barracks, the campfire and the buckets do not.
    obstacle.TeamsToBlock = {Team::Combustible};
    obstacle.SizesToBlock = {Size::Small, Size::Medium, Size::Large, Size::Extra_Large};
}

void BuildMeterMarker(SceneObject& marker)
{
    SpriteRenderer& tick = AddPicture(marker, "Tick", "beaker_tick", {0, 0});
    tick.Object().SetLocalAngle(90).SetScale(0.6F);
    tick.sortingLayer = sorting::Labels;
    tick.order = 3;
}

void AddWaterMeter(SceneObject& object)
{
    units::AddWaterIntake(object);
    // The bar gets its tick as a name and a build function, the same pair that makes up the
    // templates below. Buildings that take in water but show no level call AddWaterIntake alone.
    units::AddBar(object, "ProgressBar", 1.3F).Get<ProgressBar_Meter>()->marker = {"Marker",
                                                                                   BuildMeterMarker};
}

Template Dust()
{
    const auto build = [](SceneObject& object) {
        auto& dust = object.Add<ParticleEmitter>(ParticleStyle{.burst = 14,
                                                               .area = {3, 2},
                                                               .life = {0.4F, 0.8F},
                                                               .speed = {2, 6},
                                                               .drag = 3,
                                                               .size = {0.7F, 1.5F},
                                                               .startColor = Color::Hex(0xEFE6D6, 0.8F)});
        dust.sortingLayer = sorting::Effects;
        // AddWear hands this template to the building for its state changes, so a new emitter can
        // appear at each one. Without this flag the spent emitters would pile up in the scene.
        dust.destroyWhenDone = true;
    };
    return {"Dust", build};
}

AnimController_DamageStates& AddDamageStates(SceneObject& object, std::vector<Band> bands)
{
    object.AddChild("Collision");
    object.AddChild("Trigger");
    auto& states = object.Add<AnimController_DamageStates>();
    states.damageStateData = std::move(bands);
    return states;
}

/// The three looks of that kind in the sheet, and what each is worth at victory, from the whole one down.
void AddWear(Building& building, const std::string& kind, std::array<int, 3> points)
{
    const auto band = [&](const char* look, float upperEnd, int score) {
        return Band{.name = look,
                    .healthPerc = upperEnd,
                    .damageStateAnim = kind + " " + look,
                    .transitionInAnim = "",
                    .scoreValue = score};
    };
    SceneObject& object = building.Object();
    units::AddSprite(object, "buildings", kind + " healthy");
    // The second number is the top of each band in percent of health. For the can, with 40 health,
    // the "damaged" band has its top at 20.
    AddDamageStates(object, {band("healthy", 100, points[0]), band("damaged", 50, points[1]),
                             band("destroyed", 0, points[2])});
    building.spawnOnStateChangeList = {{Dust(), object.AddChild("DustSocket").At(0, 2)}};
}

TextRenderer& AddMark(SceneObject& parent, std::string text, float y)
{
    // The slightly negative z puts the text just in front of its parent's picture.
    auto& mark = parent.AddChild("Mark").At(0, y, -0.01F).Add<TextRenderer>(std::move(text), BodySize, Ink);
    mark.sortingLayer = sorting::Units;
    return mark;
}

void BuildGates(SceneObject& object)
{
    // The box spans both halves of the gates, hence twice the half width.
    const Vec2 box{2 * dimensions::GatesHalfWidth, 11};
    AddBuilding<CastleGates>(object, {.size = Size::Extra_Large, .box = box, .health = 100, .water = 0})
        .impactSound = DefenceSound::CON_Damage;
    object.Add<Controller_CastleGates>();
    BlockEveryCreep(object);

    // The two layers show the wear, so the bands only say what the gates are worth.
    const auto band = [](float upperEnd, int score) {
        return Band{.name = std::to_string(score),
                    .healthPerc = upperEnd,
                    .damageStateAnim = "pristine bg",
                    .transitionInAnim = "",
                    .scoreValue = score};
    };
    // This sprite stays hidden because the Background and Foreground layers below draw the gates.
    units::AddSprite(object, "castle").visible = false;
    // The gates have 100 health, so percent and health are the same number. At 60 health they are
    // in the band that ends at 75 and are worth 60 points.
    AddDamageStates(object, {band(100, 100), band(75, 60), band(50, 30), band(25, 10)});

    SceneObject& back = units::AddLayer(object, "Background", -1, "castle", "pristine bg").Object();
    // Both layers are given the attributes of the gates object itself, which AddBuilding added
    // above, so the two pictures follow one and the same health.
    back.Add<AnimController_CastleGatesBG>().attr = object.Get<Attribute_Basic>();
    SceneObject& front = units::AddLayer(object, "Foreground", 1, "castle", "pristine fg").Object();
    front.Add<Shaker>();
    front.Add<AnimController_CastleGates>().attr = object.Get<Attribute_Basic>();
}

void BuildCan(SceneObject& object)
{
    AddWear(AddBuilding<Building_Can>(object, {.box = {3, 3.4F}, .health = 40}), "can", {50, 25, 0});
    BlockEveryCreep(object);
}

void BuildTower(SceneObject& object)
{
    AddWear(AddBuilding<Building_Tower>(
                object, {.size = Size::Large, .box = {3.2F, 7.5F}, .health = 40, .water = 16}),
            "tower", {60, 30, 0});
    // The tower starts with half of its 16 units of water.
    object.Get<Attribute_Character>()->waterInitial = 8;
    BlockEveryCreep(object);
    AddWaterMeter(object);
    launcher::AddTowerWeapon(object, launcher::TowerWeapon::Rifle, {-2.6F, 5.3F, 0});
    // The targeter is not added by name here. It is looked up after AddTowerWeapon has run, so
    // these two lines must keep their order.
    object.Get<WeaponTargeter_NearestUnit>()->sparesFriends = true;
}

/// A blocker that a spawner accepts. It has no speed, so it stands where it is put.
void BuildGuard(SceneObject& object)
{
    units::BuildBlocker(object);
    object.Add<MovementController>();
}

void BuildBarracks(SceneObject& object)
{
    constexpr float TouchPriority = 40;
    constexpr int GuardCost = 8;
    // The store holds 16 units of water, the price of two guards at 8 each. Both figures come from
    // GuardCost, so a new price keeps that ratio.
    AddWear(AddBuilding<Building_Barracks>(object, {.box = {5, 4.5F}, .water = 2 * GuardCost}), "barracks",
            {40, 20, 0});
    AddWaterMeter(object);
    // The fraction gives each barracks a priority of its own: serial 0 gives 40.5 and serial 2
    // gives 40.25. It is never more than a half for serials from 0 up, so all barracks stay far
    // below the buttons, which start at 100.
    object.Add<InputListener>(TouchPriority + 1 / static_cast<float>(object.Serial() + 2));
    object.Add<Spawner_Points>().spawnList = {{GuardCost, {"Guard", BuildGuard}}};
}

void BuildCampfire(SceneObject& object)
{
    // The points rise with the damage, unlike those of the other worn buildings, because this one
    // belongs to the enemy: untouched it is worth 0, destroyed 100.
    AddWear(AddBuilding<Building_Campfire>(object, {.team = Team::Combustible, .health = 16}), "campfire",
            {0, 30, 100});
    units::AddWaterIntake(object);
}

template <class Kind>
Kind& AddBucket(SceneObject& object, std::string_view sheet, int capacity)
{
    // Buckets are Neutral and get no wear bands. Their look comes from a separate "AnimatedSprite"
    // layer.
    auto& bucket = AddBuilding<Kind>(object, {.team = Team::Neutral, .box = {4.6F, 4.6F}, .water = capacity});
    units::AddLayer(object, "AnimatedSprite", 0, sheet, "idle");
    return bucket;
}

void BuildLeakyBucket(SceneObject& object)
{
    auto& bucket = AddBucket<Building_LeakyBucket>(object, "leaky_bucket", 30);
    bucket.waterLeakFrequency = 1.5F;
    bucket.waterLeakAmount = 1;
    AddWaterMeter(object);
}

void BuildScoreBucket(SceneObject& object)
{
    auto& bucket = AddBucket<Building_ScoreBucket>(object, "score_bucket", 40);
    bucket.scoreMultiplier = 3;
    bucket.multiplierDisplay = AddMark(object, "", 1);
    units::AddWaterIntake(object);
}

} // namespace

Template Gates()
{
    return {"CastleGates", BuildGates};
}

Template WateringCan()
{
    return {"Can", BuildCan};
}

Template Tower()
{
    return {"Tower", BuildTower};
}

Template Barracks()
{
    return {"Barracks", BuildBarracks};
}

Template Campfire()
{
    return {"EnemyCampfire", BuildCampfire};
}

Template LeakyBucket()
{
    return {"LeakyBucket", BuildLeakyBucket};
}

Template ScoreBucket()
{
    return {"ScoreBucket", BuildScoreBucket};
}

Template FillTarget(int balloonStage)
{
    // The stage is captured by value, because the build function outlives this call.
    const auto build = [balloonStage](SceneObject& object) {
        constexpr float Bullseye = 3.5F;
        object.layer = collision::Unit;
        object.Add<BoxCollider>().isTrigger = true;
        units::FitBox(object, {4.6F, 5.8F});
        // LearnFillTarget looks this component up in its OnStart and subscribes to its impacts, so
        // the target cannot work without it.
        object.Add<BalloonCollisionData>();
        object.Add<LearnFillTarget>().balloonStageForToggle = balloonStage;
        object.Add<Pauser>();

        // The child's name matters: LearnFillTarget finds its sprite as "AnimatedSprite". The
        // number on it is the same stage that a balloon has to reach.
        SpriteClips& sprite = units::AddLayer(object, "AnimatedSprite", 0, "target", "idle");
        TextRenderer& number = AddMark(sprite.Object(), std::to_string(balloonStage), Bullseye);
        // The capture refers to the text component itself and not to the local name, so it stays
        // usable after the build function returns. The number disappears when the sprite reports a
        // finished clip.
        sprite.OnFinished.Add(number, [&number] { number.visible = false; });
    };
    return {"FillTarget", build};
}

} // namespace zelmo::drenchford
