/*
 * Builds the regular and the special balloon out of shared data. Stages lists what changes as a
 * balloon fills, and a Kind holds what sets one sort apart from the other. BuildBalloon runs
 * through the stages for both halves of the object: ClipsOf gives the animation its clip names,
 * and StageDataOf gives the balloon its volumes, damage and splashes. The order of the rows
 * matters, because PlayGrowSound finds its row by the balloon's stage index.
 */
#include "defence/launcher/scenes/BalloonTemplates.h"

#include "defence/Dimensions.h"
#include "defence/creeps/scenes/UnitTemplates.h"
#include "defence/launcher/balloon/AnimController_Balloon.h"
#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/balloon/Projectile.h"
#include "defence/launcher/scenes/WaterTemplates.h"
#include "defence/level/Pauser.h"
#include "defence/level/hud/ScoreLabel.h"
#include "engine/draw/SpriteClips.h"
#include "engine/draw/TextRenderer.h"
#include "engine/physics/Physics.h"

#include <fmt/core.h>

namespace zelmo::launcher {
namespace {

// One row of the table below. Damage is given for the regular balloon, and a Kind scales it.
struct Stage {
    const char* name;
    // The upper end of the stage, which begins where the row before it ends: "stage2" runs from 8
    // up to 14. A negative value marks the overfill stage, which has no upper end.
    float volumeMaximum;
    int fewestStrokes;
    int mostStrokes;
    // A share of 1, so 0.12 is 12 in 100, and the 1 of the overfill row makes the burst certain.
    float burstChance; ///< on entering the stage
    float impactDamage;
    float splashDamage;
    float splashRadius;
    int points;
    // Rows may share a look: "empty" and "stage1" both use 1, "stage5" and "overfill" both use 5.
    // It also serves as the launch bonus for the special meter.
    int look; ///< the number of its clips
    DefenceSound growSound;
    DefenceSound splashSound;
};

using enum DefenceSound;

// clang-format off
constexpr Stage Stages[] = {
    // name      below  strokes  burst  impact splash radius points look
    {"empty",      4,   1, 1,    0,       2,     1,   2,      0,    1,  NONE,      BAL_Burst1},
    {"stage1",     8,   2, 2,    0,       5,     2,   2.5F,   1,    1,  NONE,      BAL_Burst1},
    {"stage2",    14,   2, 3,    0.02F,  10,     4,   3.2F,   2,    2,  BAL_Grow2, BAL_Burst2},
    {"stage3",    22,   2, 3,    0.05F,  18,     7,   4,      4,    3,  BAL_Grow3, BAL_Burst3},
    {"stage4",    32,   2, 3,    0.12F,  30,    11,   5,      7,    4,  BAL_Grow4, BAL_Burst4},
    {"stage5",    44,   3, 4,    0.22F,  48,    16,   6,     11,    5,  BAL_Grow5, BAL_Burst5},
    {"overfill",  -1,   1, 1,    1,      48,    16,   6,      0,    5,  NONE,      BAL_Burst5},
};
// clang-format on

constexpr float StartingVolume = Stages[0].volumeMaximum;
// Repeats the upper end of "stage5", so the two have to be changed together.
constexpr float LargestVolume = 44;
// From this look on, the effect clip is the sweat.
constexpr int FirstStrainedLook = 4;
// The burst splash has this one radius at every stage, unlike the splash of an explosion.
constexpr float BurstRadius = 4;

// What differs between the two sorts of balloon; everything else is common to them.
struct Kind {
    const char* type;
    const char* sheet;
    float damageFactor;
    float dropletsPerVolume;
    bool special;
};

constexpr Kind Regular{"balloon", "defence/balloon", 1, 1, false};
constexpr Kind Special{"special", "defence/balloon_special", 2, 1.5F, true};

// Joins a row with a kind. The factor applies to both kinds of damage but not to the radius: a
// special balloon in "stage3" has 18 * 2 = 36 on impact and 7 * 2 = 14 in the splash, still within
// 4.
Balloon::StageData StageDataOf(const Stage& stage, const Kind& kind)
{
    const bool overfill = stage.volumeMaximum < 0;
    return {.name = stage.name,
            .volumeMaximum = stage.volumeMaximum,
            .burstChance = stage.burstChance,
            .pumpNumMin = stage.fewestStrokes,
            .pumpNumMax = stage.mostStrokes,
            .impactDamage = stage.impactDamage * kind.damageFactor,
            .explosionRadius = stage.splashRadius,
            .explosionDamage = stage.splashDamage * kind.damageFactor,
            .specialMeterLaunchBonus = stage.look,
            .hitConditions = kind.special ? units::SlowCondition() : Template(),
            .pointValue = stage.points,
            .burstEncouragementText = overfill ? "Balloon_Too_Full" : "Keep_trying",
            .explosionTemplate = Splash(stage.splashRadius, stage.splashSound),
            .burstTemplate = Splash(BurstRadius, BAL_BurstOverfill)};
}

AnimController_Balloon::AnimationData ClipsOf(const Stage& stage, const Kind& kind)
{
    // Appends the look to a clip name, so "idle" in "stage3" becomes "idle3". The sheet of each
    // kind needs clips under these names.
    const auto clip = [&stage](std::string_view name) { return fmt::format("{}{}", name, stage.look); };
    const std::string shine = kind.special ? "sparkle" : "";
    // Sweat takes precedence over the sparkle: a special balloon sparkles at looks 1 to 3 and
    // sweats at 4 and 5, but in flight it sparkles at all of them. Look 1 has no grow clip, as
    // nothing smaller leads up to it.
    return {.name = stage.name,
            .idleAnim = clip("idle"),
            .fillAnim = clip("fill"),
            .explodeAnim = clip("pop"),
            .flightAnim = clip("flight"),
            .fxAnim = stage.look >= FirstStrainedLook ? "sweat" : shine,
            .flightFxAnim = shine,
            .transitionSuccessAnim = stage.look > 1 ? clip("grow") : "",
            .transitionFailureAnim = clip("pop")};
}

SpriteClips& AddSprite(SceneObject& object, std::string_view sheet)
{
    auto& sprite = object.Add<SpriteClips>(sheet);
    sprite.sortingLayer = sorting::Balloons;
    return sprite;
}

void AddLooks(SceneObject& object, const Kind& kind)
{
    SceneObject& skin = object.AddChild("SpriteRoot").AddChild("Sprite");
    AddSprite(skin, kind.sheet);
    skin.Add<SphereCollider>().bounciness = 0.6F;
    // The trigger sits on a child of its own, apart from the solid collider on the sprite, which
    // does the bouncing.
    object.AddChild("Balloon_Trigger").Add<SphereCollider>().isTrigger = true;

    auto& animation = object.Add<AnimController_Balloon>();
    // Filled from the same table as the balloon's stage data, so both lists agree in order and
    // names.
    for (const Stage& stage : Stages)
        animation.animationData.push_back(ClipsOf(stage, kind));
    animation.fxSpriteTemplate = {"BalloonFx", [](SceneObject& fx) { AddSprite(fx, "defence/balloon_fx"); }};
    // The scale runs from 1.1 at the starting volume of 4 to 2.7 at 44, the end of the last stage
    // before overfill.
    animation.scaleMin = 1.1F;
    animation.scaleMinVolume = StartingVolume;
    animation.scaleMax = 2.7F;
    animation.scaleMaxVolume = LargestVolume;
    animation.scaleInterpDuration = 0.2F;
}

Template EncouragementLabel()
{
    const auto build = [](SceneObject& label) {
        auto& text = label.Add<TextRenderer>("", 1.7F);
        text.outline = {.width = 0.18F, .color = Color::Hex(0x1B2240)};
        text.sortingLayer = sorting::Labels;
        label.At(0, -3).Add<ScoreLabel>();
        label.Add<Pauser>();
    };
    return {"EncouragementLabel", build};
}

void PlayGrowSound(Balloon& balloon, const std::string&, const std::string&, bool bursting)
{
    // A stage change that bursts the balloon gets no grow sound. The index is valid because
    // BuildBalloon adds exactly one stage for each row.
    if (!bursting)
        SoundManager_DF::Play(Stages[balloon.GetCurrentStageIndex()].growSound);
}

void BuildBalloon(SceneObject& object, const Kind& kind)
{
    object.layer = collision::Balloon;
    object.Add<Body>();
    AddLooks(object, kind);

    auto& projectile = object.Add<Projectile>();
    projectile.orientationMode = Projectile::OrientationMode::Missile;
    projectile.flipOrientation = true; // the knot trails
    AddSprayer(object);

    auto& balloon = object.Add<Balloon>();
    balloon.balloonType = kind.type;
    for (const Stage& stage : Stages)
        balloon.balloonStageData.push_back(StageDataOf(stage, kind));
    balloon.bBurstOnStageTransition = true;
    // The starting volume is the upper end of "empty", so by the table a new balloon already
    // counts as "stage1".
    balloon.defaultVolume = StartingVolume;
    balloon.explodeVolumeModifier = kind.dropletsPerVolume;
    balloon.burstEncouragementLabelTemplate = EncouragementLabel();
    // The handler is a free function, so the balloon itself stands in as the listener.
    balloon.OnStageUpdate.Add(balloon, PlayGrowSound);
    object.Add<Pauser>();
}

} // namespace

void BuildRegularBalloon(SceneObject& object)
{
    BuildBalloon(object, Regular);
}

Template RegularBalloon()
{
    return {"Balloon", BuildRegularBalloon};
}

Template SpecialBalloon()
{
    // The kind is a constant at namespace scope, so the lambda needs no capture and can run at any
    // later time.
    return {"SpecialBalloon", [](SceneObject& object) { BuildBalloon(object, Special); }};
}

} // namespace zelmo::launcher
