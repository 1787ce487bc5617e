/*
 * Builds the creeps, each as a template made of a name and a function that fills an empty object
 * with components. AddCreep() lays the common base, AddFighter() adds sounds, flinch threshold and
 * ground travel on top, and the build functions then adjust what is special to their creep. The
 * numbers come from tuning::Rules(), read when a build function runs. Creeps not made by
 * AddFighter() get their sounds from callbacks on state changes instead.
 */
#include "defence/Dimensions.h"
#include "defence/creeps/ai/UnitAIControllers.h"
#include "defence/creeps/animation/CreepAnimControllers.h"
#include "defence/creeps/enemies/Character_Charger.h"
#include "defence/creeps/enemies/Character_Fighter.h"
#include "defence/creeps/enemies/Character_FirePrince.h"
#include "defence/creeps/enemies/Character_Puffer.h"
#include "defence/creeps/scenes/UnitParts.h"
#include "defence/creeps/scenes/UnitTemplates.h"
#include "defence/creeps/track/MovementController.h"
#include "defence/level/Pauser.h"
#include "engine/draw/SpriteClips.h"
#include "engine/physics/Collider.h"

namespace zelmo::units {

namespace {

using enum SoundManager_DF::SoundType;

// The constants below fill this by position, so the order of the fields matters.
struct Voice {
    SoundManager_DF::SoundType spawn, attack, hitReact, dying;
};

constexpr Voice SmallVoice{CI_Spawn, CI_Attack, CI_HitReact, CI_Dying};
constexpr Voice MediumVoice{CS_Spawn, CS_Attack, CS_HitReact, CS_Dying};
constexpr Voice LargeVoice{CC_Spawn, CC_Attack, CC_HitReact, CC_Dying};

// The attributes and the creep come first because AddBody() needs both.
template <class Kind, class Attributes, class Animation, class AI>
Kind& AddCreep(SceneObject& unit, std::string_view sheet, const tuning::Unit& tuning)
{
    AddSprite(unit, sheet);
    auto& attributes = unit.Add<Attributes>();
    auto& creep = unit.Add<Kind>();
    AddBody(creep, attributes, Team::Combustible, tuning);
    AddWaterIntake(unit);
    AddDamageTint(creep);
    unit.Add<Animation>();
    unit.Add<AI>();
    return creep;
}

// Call this after AddCreep(): it reads the width of the unit's BoxCollider without checking that
// there is one.
void AddGroundTravel(SceneObject& unit)
{
    unit.Add<MovementController>();
    AddPuddleReach(unit, unit.Get<BoxCollider>()->size.x);
    AddConditionDisplay(unit);
}

template <class Kind, class Attributes, class Animation, class AI>
Kind& AddFighter(SceneObject& unit, std::string_view sheet, const tuning::Unit& tuning, const Voice& voice)
{
    auto& fighter = AddCreep<Kind, Attributes, Animation, AI>(unit, sheet, tuning);
    fighter.spawnSound = voice.spawn;
    fighter.attackSound = voice.attack;
    fighter.hitReactSound = voice.hitReact;
    fighter.dyingSound = voice.dying;
    fighter.hitReactionHeavyThreshold = tuning::Rules().heavyFlinchStage;
    AddGroundTravel(unit);
    return fighter;
}

/// For the creeps that have no sounds of their own.
void PlayOnEntering(Character& creep, StateName state, SoundManager_DF::SoundType sound)
{
    // The callback is registered on the creep with the creep itself as listener, and plays the
    // sound at each entry into that state. State and sound are captured by value, since the
    // callback outlives this call.
    creep.Register_OnStateBegan(
        creep, [state, sound](const StateMachine::State& entered, const StateMachine::State*) {
            if (entered.name == state)
                SoundManager_DF::Play(sound);
        });
}

void BuildImp(SceneObject& unit)
{
    AddFighter<Character_Imp, Attribute_Imp, AnimController_Imp, AIController_Imp>(
        unit, "imp", tuning::Rules().imp, SmallVoice);
}

void BuildInfantry(SceneObject& unit)
{
    AddFighter<Character_Infantry, Attribute_Infantry, AnimController_Infantry, AIController_Infantry>(
        unit, "infantry", tuning::Rules().infantry, MediumVoice);
}

void BuildFireDude(SceneObject& unit)
{
    auto& fighter =
        AddFighter<Character_Fighter, Attribute_Character, AnimController_Fire, AIController_BigGuy>(
            unit, "fire_dude", tuning::Rules().fireDude, MediumVoice);
    AddLayer(unit, "VFXSprite", -1, "fire_dude_fire");

    // The face has a clip for each of the body's.
    SceneObject& faceObject = AddLayer(unit, "Face", 1, "fire_dude_face").Object();
    auto& face = faceObject.Add<AnimController_FireDude_Face>();
    // The face is an object of its own, so it gets its own Pauser.
    faceObject.Add<Pauser>();
    // At each new state of the body the face takes over its scale and the clip it is showing. A
    // unit that is already doomed is left alone, before its sprite is read.
    fighter.Register_OnStateBegan(face, [&unit, &face] {
        if (unit.IsDoomed())
            return;
        const auto& body = *unit.Get<SpriteClips>();
        face.Get<SpriteClips>()->scale = body.scale;
        face.SetFace(body.CurrentClip());
    });
}

void BuildHank(SceneObject& unit)
{
    auto& hank = AddFighter<Character_Hank, Attribute_Hank, AnimController_Hank, AIController_Hank>(
        unit, "hank", tuning::Rules().hank, LargeVoice);
    // Replaces the heavy threshold that AddFighter() has just set and adds a light one.
    hank.hitReactionLightThreshold = tuning::Rules().hankLightFlinchStage;
    hank.hitReactionHeavyThreshold = tuning::Rules().hankHeavyFlinchStage;
}

void BuildCharger(SceneObject& unit)
{
    auto& charger =
        AddCreep<Character_Imp_ala, Attribute_Character, AnimController_Imp_ala, AIController_Impala>(
            unit, "charger", tuning::Rules().charger);
    AddGroundTravel(unit);
    PlayOnEntering(charger, Character_Charger::States::Spawn, CI_Spawn);
    PlayOnEntering(charger, Character_Charger::States::HitReact, CI_HitReact);
    PlayOnEntering(charger, Character_Charger::States::Dying, CON_Explode);
}

void BuildPuffer(SceneObject& unit)
{
    auto& puffer =
        AddCreep<Character_Puffer, Attribute_Character, AnimController_Puffer, AIController_Puffer>(
            unit, "puffer", tuning::Rules().puffer);
    puffer.bombDamage = tuning::Rules().puffer.damage;
    // The air track is found by name while the puffer is being built, so AddTracks() has to have
    // run by then.
    puffer.SetTrackDataObject(Scene::Find(dimensions::AirTrackName));
    unit.Get<BoxCollider>()->centre = Vec3(0);
    // Added directly rather than through AddGroundTravel(), so the puffer gets no puddle reach and
    // no condition display from here.
    unit.Add<MovementController>();
    PlayOnEntering(puffer, Character_Puffer::States::Dive, CI_Attack);
    PlayOnEntering(puffer, Character_Puffer::States::Dying, CI_Dying);
}

void BuildFirePrince(SceneObject& unit)
{
    auto& prince = AddCreep<Character_FirePrince, Attribute_Character, AnimController_FirePrince,
                            AIController_FirePrince>(unit, "fire_prince", tuning::Rules().firePrince);
    prince.attackBurning = BurningCondition();
    // Whatever stages the character starts with are dropped, so that its indices match those of
    // princeStages, which fitBoxTo relies on.
    prince.growthStages.clear();
    for (const auto& [time, scale, healthBonus] : tuning::Rules().princeStages)
        prince.growthStages.push_back({time, Vec3(scale), healthBonus});

    // The size is worked out from the unscaled box each time, so scales do not multiply up: a
    // width of 2 is 3 at scale 1.5 and 4 at scale 2, whatever came before.
    const auto fitBoxTo = [&unit](int stage, int) {
        FitBox(unit, tuning::Rules().firePrince.box * tuning::Rules().princeStages.at(stage).scale);
    };
    // The event reports later growth, so the box of stage 0 is fitted by hand. The list needs at
    // least this one entry.
    fitBoxTo(0, 0);
    prince.NotifyGrowthStageUpdate.Add(prince, fitBoxTo);
    unit.Get<SpriteClips>()->scale = Vec2(tuning::Rules().princeStages.front().scale);

    AddPuddleReach(unit, tuning::Rules().firePrince.box.x);
    AddBar(unit, "DamageProgressBar", 2);
    PlayOnEntering(prince, Character_FirePrince::States::Spawn, CC_Spawn);
    PlayOnEntering(prince, Character_FirePrince::States::Grow, CC_NovaCharge);
    PlayOnEntering(prince, Character_FirePrince::States::Hitreact, CC_HitReact);
    PlayOnEntering(prince, Character_FirePrince::States::Explode, CC_NovaRelease);
    PlayOnEntering(prince, Character_FirePrince::States::Dying, CC_Dying);
}

} // namespace

Template Imp()
{
    return {"Imp", BuildImp};
}

Template Infantry()
{
    return {"Infantry", BuildInfantry};
}

Template FireDude()
{
    return {"FireDude", BuildFireDude};
}

Template Hank()
{
    return {"Hank", BuildHank};
}

Template Charger()
{
    return {"Charger", BuildCharger};
}

Template Puffer()
{
    return {"Puffer", BuildPuffer};
}

Template FirePrince()
{
    return {"FirePrince", BuildFirePrince};
}

} // namespace zelmo::units
