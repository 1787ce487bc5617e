/*
 * Drives a boss who stands still while a growth timer carries him from stage to stage. The end of
 * the spawn clip starts stage 1; from then on OnUpdate feeds time to AddGrowth while he is idle or
 * growing, and water feeds it negative time. When the timer runs out, updateGrowthStage applies
 * the next stage or, past the last one, makes him explode. Balloons and water also lower his
 * health, and handleHealthChanged sends him to Dying at zero.
 */
#include "defence/creeps/enemies/Character_FirePrince.h"

#include "core/widgets/ProgressBar.h"
#include "defence/creeps/animation/CreepAnimControllers.h"
#include "defence/creeps/objects/Conditions.h"
#include "defence/creeps/track/SpatialQueryManager.h"
#include "defence/launcher/balloon/Balloon.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"

namespace zelmo {

void Character_FirePrince::InitStates()
{
    using Self = Character_FirePrince;
    AddState({.name = States::Spawn, .OnStateBegin = &Self::SpawnBegin, .OnStateEnd = &Self::StopListening});
    AddState({.name = States::Idle, .OnStateBegin = [this] {
                  animController->GotoState(AnimController_FirePrince::States::Idle);
              }});
    AddState({.name = States::Grow, .OnStateBegin = &Self::GrowBegin, .OnStateEnd = &Self::StopListening});
    // The end of the spawn clip is what starts the growth, so a hit must not replace that clip.
    AddState({.name = States::Hitreact,
              .OnStateBegin = [this] { AnimateThenIdle(AnimController_FirePrince::States::Hitreact); },
              .OnStateEnd = &Self::StopListening,
              .IsTransitionInAllowed =
                  [this] { return !IsInState(States::Spawn) && !IsInState(States::Explode); }});
    AddState({.name = States::Explode, .OnStateBegin = [this] {
                  animController->GotoState(AnimController_FirePrince::States::Explode);
              }});
    AddState({.name = States::Dying,
              .OnStateBegin = [this] { animController->GotoState(AnimController_FirePrince::States::Dying); },
              .IsTransitionOutAllowed = &Self::Never});
}

void Character_FirePrince::OnStart()
{
    Character::OnStart();
    animController = Get<AnimController_FirePrince>();
    SetUpGrowthBar();
    damageProgressBar = Object().Find<ProgressBar>("DamageProgressBar");
    if (damageProgressBar)
        damageProgressBar->Initialize(Attr_character().Health(), 0);
    GotoState(States::Spawn);
}

void Character_FirePrince::OnUpdate()
{
    Character::OnUpdate();
    if (IsGrowing())
        AddGrowth(Time::Delta());
}

void Character_FirePrince::handleBalloonImpact(Balloon& balloon)
{
    Attr_character().AddHealth(-balloon.GetDamage());
    if (balloon.GetCurrentStageIndex() >= minBalloonStageForHitReact)
        GotoState(States::Hitreact);
}

void Character_FirePrince::handleWaterChanged(Attribute_Basic&, int, int deltaWater)
{
    // TurnWaterIntoDamage empties the water, which is a negative change of its own and must not
    // count here. With the default ratio, 4 units soaked up from empty cost 4 health and undo 0.4
    // s of growth.
    if (deltaWater <= 0)
        return;
    TurnWaterIntoDamage(1);
    AddGrowth(-waterGrowthDamageRatio * static_cast<float>(deltaWater));
}

void Character_FirePrince::handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta)
{
    Character::handleHealthChanged(sender, health, healthDelta);
    if (damageProgressBar)
        damageProgressBar->SetCurrentValue(sender.health_max - health);
    if (health <= 0)
        GotoState(States::Dying);
}

void Character_FirePrince::SetUpGrowthBar()
{
    growthProgressBar = Scene::Find<ProgressBar>("GUICamera/HUD/ProgressBar");
    if (!growthProgressBar)
        return;
    // A mark goes where each timed stage ends: times of 0, 5 and 10 give marks at 5 and 15 on a
    // bar of length 15.
    float totalGrowthTime = 0;
    for (const StageData& stage : growthStages) {
        if (stage.time > 0) {
            totalGrowthTime += stage.time;
            growthProgressBar->addEvent(totalGrowthTime, "spawn");
        }
    }
    growthProgressBar->Initialize(totalGrowthTime, 0);
}

void Character_FirePrince::ResetDamageBar()
{
    const auto& attributes = Attr_character();
    if (damageProgressBar)
        damageProgressBar->Initialize(attributes.health_max, attributes.health_max - attributes.Health());
}

bool Character_FirePrince::IsGrowing() const
{
    // A hit reaction stops the clock until its clip ends.
    return !paused && (IsInState(States::Idle) || IsInState(States::Grow));
}

void Character_FirePrince::AddGrowth(float seconds)
{
    const bool wasRunning = growthTimer > 0;
    growthTimer -= seconds;
    // The stage moves on just as the timer passes from above zero to zero or below. Water raises
    // the timer, so it can delay a stage but not undo one.
    if (wasRunning && growthTimer <= 0)
        updateGrowthStage(growthStage + 1);
    if (growthProgressBar)
        growthProgressBar->SetCurrentValue(growthProgressBar->CurrentValue() + seconds);
}

void Character_FirePrince::updateGrowthStage(int stage)
{
    if (stage >= std::ssize(growthStages)) {
        GotoState(States::Explode);
        return;
    }
    // Sent before growthStage changes, so a listener that calls GrowthStage() still gets the old
    // stage.
    NotifyGrowthStageUpdate(stage, growthStage);
    growthStage = stage;

    const StageData& data = growthStages[stage];
    // The maximum goes up first, because SetHealth cuts off at it. The damage taken stays the
    // same: 80 of 100 with a bonus of 50 becomes 130 of 150.
    Attr_character().health_max += data.maxHPBonus;
    Attr_character().AddHealth(data.maxHPBonus);
    if (auto* sprite = Get<SpriteRenderer>())
        sprite->scale = data.scale;
    ResetDamageBar();
    // Adding keeps the overshoot: from -0.02, a stage of 5 s leaves 4.98 s.
    growthTimer += data.time;
    GotoState(States::Grow);
}

void Character_FirePrince::SetEnemiesBurning()
{
    if (!spatialQueryManager)
        return;
    const Filter enemies(*this, DifferentTeamCompare);
    const auto found = spatialQueryManager->findObjectsInTrackRegion(GetTrackDataObject(), 0, 1, enemies);
    for (const auto& enemy : found.objects)
        if (dynamic_cast<Character*>(enemy.object))
            enemy.object->copyComponent<Condition_Burning>(attackBurning);
}

void Character_FirePrince::SpawnBegin()
{
    animController->Play("0 spawn", *this, [this] { updateGrowthStage(1); });
}

void Character_FirePrince::GrowBegin()
{
    AnimateThenIdle(AnimController_FirePrince::States::Grow);
    // The growth to stage 1 follows the spawn and burns nobody. This test needs growthStage to be
    // set before Grow is entered.
    if (growthStage > 1)
        SetEnemiesBurning();
}

void Character_FirePrince::AnimateThenIdle(StateName animationState)
{
    animController->GotoState(animationState);
    animController->OnAnimComplete.Add(*this, [this] { GotoState(States::Idle); });
}

void Character_FirePrince::StopListening()
{
    // Without this, the end of a later clip would still send him to Idle. It relies on a state's
    // end step running before the next state's begin step, which may add a listener again.
    animController->OnAnimComplete.Remove(*this);
}

} // namespace zelmo
