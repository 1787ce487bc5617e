/*
 * Supplies the building blocks that unit builders combine: body, box, water intake, sprites,
 * layers, bars and condition templates. The helpers add components or children to an object that
 * the caller owns and mostly return a reference for further setup. Order matters, as FitBox needs
 * a box collider and AddBody and AddDamageTint need a character. Condition templates differ from
 * the rest in that their builders run only at instantiation.
 */
#include "defence/creeps/scenes/UnitParts.h"

#include "core/widgets/ProgressBar_Meter.h"
#include "defence/Dimensions.h"
#include "defence/creeps/animation/ConditionDisplay.h"
#include "defence/creeps/objects/Conditions.h"
#include "defence/creeps/objects/DamageTinter.h"
#include "defence/creeps/scenes/UnitTemplates.h"
#include "defence/creeps/track/Track.h"
#include "defence/launcher/balloon/BalloonCollisionData.h"
#include "defence/launcher/water/WaterAbsorber.h"
#include "defence/launcher/water/WaterSweeper.h"
#include "defence/level/Pauser.h"
#include "defence/level/scenes/Labels.h"
#include "engine/draw/SpriteClips.h"
#include "engine/physics/Physics.h"

namespace zelmo::units {

namespace {

/// Less than the step between two units of a lane, so that no other unit comes between a unit's layers.
constexpr float LayerDepth = 0.004F;
constexpr float PuddleReachHeight = 1.6F;
constexpr Color SoakedColor{0.6F, 0.8F, 1, 1};
constexpr Vec2 BarStart{-1.3F, -0.9F};

SceneObject& AddBarPart(SceneObject& bar, std::string name, std::string_view sprite, int order)
{
    SceneObject& part = bar.AddChild(std::move(name));
    part.Add<SpriteRenderer>(Sprite::Load("defence/unit_bars", sprite), order).sortingLayer = sorting::Labels;
    return part;
}

} // namespace

// Health starts full, since maximum and initial value get the same number. The team also picks the
// sounds: a Combustible sizzles when it takes water and has no impact sound, while other teams
// absorb it and have a hit reaction.
void AddBody(Character& character, Attribute_Character& attributes, Team team, const tuning::Unit& tuning)
{
    attributes.team = team;
    attributes.size = tuning.size;
    attributes.health_max = attributes.health_initial = tuning.health;

    character.trackAttributes.speed = tuning.speed;
    character.AttackDamage = tuning.damage;
    character.pointValue = tuning.points;
    character.scoreLabelTemplate = PointsLabel();
    using enum SoundManager_DF::SoundType;
    character.waterAbsorbSound = team == Team::Combustible ? WAT_Sizzle : WAT_Absorb_P;
    character.impactSound = team == Team::Combustible ? NONE : LI_HitReact;

    SceneObject& unit = character.Object();
    unit.layer = collision::Unit;
    unit.Add<Segmented_Track_Position>();
    unit.Add<Body>().kinematic = true;
    // The box has to be there before FitBox, which looks it up and dereferences it unchecked.
    unit.Add<BoxCollider>().isTrigger = true;
    FitBox(unit, tuning.box);
    unit.Add<Pauser>();
}

void FitBox(SceneObject& unit, Vec2 size)
{
    auto& box = *unit.Get<BoxCollider>();
    box.size = {size, dimensions::ColliderDepth};
    // Raising the centre by half the height puts the bottom edge at the object's own y. A box of 3
    // by 4 is centred at y = 2 and reaches from 0 to 4.
    box.centre = {0, size.y / 2, 0};
}

void AddWaterIntake(SceneObject& unit)
{
    unit.Add<BalloonCollisionData>();
    unit.Add<WaterAbsorber>();
}

void AddPuddleReach(SceneObject& unit, float width)
{
    SceneObject& reach = unit.AddChild("WaterSweeper");
    // Lanes have one gap fewer than their number, so five lanes with a step of 0.5 would spread
    // over 2. The sweeper is then offset by half of that, 1, and by half the reach's height, 0.8.
    const float laneSpread = (dimensions::LaneCount - 1) * dimensions::LaneStep;
    reach.Add<WaterSweeper>().offset = {laneSpread / 2, PuddleReachHeight / 2, 0};
    reach.Add<BoxCollider>(Vec3(width, PuddleReachHeight, dimensions::ColliderDepth)).isTrigger = true;
}

SpriteClips& AddSprite(SceneObject& object, std::string_view sheet, std::string_view clip)
{
    auto& sprite = object.Add<SpriteClips>("defence/" + std::string(sheet), clip);
    sprite.sortingLayer = sorting::Units;
    return sprite;
}

SpriteClips& AddLayer(SceneObject& unit, std::string name, int level, std::string_view sheet,
                      std::string_view clip)
{
    // A smaller z lies nearer the viewer, hence the minus: level 2 ends up at -0.008, in front of
    // the unit, and level -2 at 0.008, behind it.
    return AddSprite(unit.AddChild(std::move(name)).At(0, 0, -LayerDepth * static_cast<float>(level)), sheet,
                     clip);
}

void AddDamageTint(Character& character)
{
    auto& tinter = character.Object().Add<DamageTinter>();
    tinter.absorbColor = SoakedColor;
    // The tint is cleared when one of these end states begins, so that a fallen unit does not keep
    // the colour of its last hit.
    character.Register_OnStateBegan(tinter, [&character, &tinter] {
        if (character.IsInState(Character::States::Dying) ||
            character.IsInState(TrackObject::States::Destroyed) ||
            character.IsInState(Character::States::Dead))
            tinter.Clear();
    });
}

void AddConditionDisplay(SceneObject& unit)
{
    auto& sprite = AddLayer(unit, "Conditions", 2, "conditions");
    // The sprite begins hidden, as a new unit has no condition to show.
    sprite.visible = false;
    sprite.Object().Add<ConditionDisplay>();
    sprite.Object().Add<Pauser>();
}

ProgressBar& AddBar(SceneObject& unit, std::string name, float scale)
{
    // The offset is scaled along with the bar, which keeps it in proportion: at a scale of 0.5 it
    // starts at (-0.65, -0.45).
    SceneObject& bar = unit.AddChild(std::move(name)).SetLocalPosition({BarStart * scale, 0}).SetScale(scale);
    AddBarPart(bar, "Background", "background", 0);
    AddBarPart(bar, "Meter", "meter", 1);
    AddBarPart(bar, "Icon", "drop", 2).At(-0.4F, 0.1F);
    return bar.Add<ProgressBar_Meter>();
}

Template BurningCondition(std::string name, const tuning::Fire& fire)
{
    // The fire is captured by value, because the template may be instantiated long after the
    // caller's reference has gone.
    return {std::move(name), [fire](SceneObject& object) {
                auto& burning = object.Add<Condition_Burning>();
                burning.duration = fire.duration;
                burning.damagePerTick = fire.damagePerSecond;
                burning.waterToExtinguish = fire.waterToExtinguish;
            }};
}

Template BurningCondition()
{
    // The rules are read as soon as this template is made, whereas SlowCondition reads them only
    // when its object is built.
    return BurningCondition("Burning", tuning::Rules().burning);
}

Template SlowCondition()
{
    return {"Slow", [](SceneObject& object) {
                auto& slow = object.Add<Condition_Slow>();
                slow.duration = tuning::Rules().slowDuration;
                slow.slowAmount = tuning::Rules().slowFactor;
            }};
}

} // namespace zelmo::units
