/*
 * Runs a walking creep as a set of states: it spawns, idles, walks, fights, flinches and dies.
 * RequestAIDecision prompts the AI when the spawn clip or the idle lock ends. Balloons, bursts and
 * water come in through the handlers, which lower the health or call Flinch, and
 * handleHealthChanged turns spent health into Dying. DyingBegin then reports the death and adds
 * the score.
 */
#include "defence/creeps/enemies/Character_Fighter.h"

#include "defence/creeps/animation/AnimController.h"
#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/water/Droplet.h"
#include "defence/launcher/water/Explosion.h"
#include "engine/scene/Random.h"

namespace zelmo {

namespace {

constexpr float DyingTime = 2;

} // namespace

void Character_Fighter::InitStates()
{
    using Self = Character_Fighter;
    AddState({.name = States::Spawn, .OnStateBegin = &Self::SpawnBegin, .OnStateEnd = &Self::EnableAI});
    AddState({.name = States::Idle,
              .OnStateBegin = &Self::IdleBegin,
              .OnStateUpdate = &Self::IdleUpdate,
              .OnStateEnd = &Self::DisableAI,
              .IsTransitionOutAllowed = &Self::IdleTransitionOutAllowed});
    AddState({.name = States::Walk, .OnStateBegin = &Self::WalkBegin, .OnStateEnd = &Self::DisableAI});
    AddState({.name = States::Fight,
              .data = std::make_shared<StateData_Fight>(),
              .OnStateBegin = &Self::FightBegin,
              .OnStateUpdate = &Self::FightUpdate,
              .OnStateEnd = &Self::EnableAI});
    AddFlinchAndDeathStates();
}

Character_Fighter::Character_Fighter() : FlinchingCreep(DyingTime) {}

void Character_Fighter::OnStart()
{
    FlinchingCreep::OnStart();
    Attr_character().SetHealth(Attr_character().health_initial);
    if (!GetAscending())
        animController->FlipX();
    GotoState(States::Spawn);
}

void Character_Fighter::OnHitTrigger()
{
    // The target is read when the blow falls, not when the attack starts. With no target, or one
    // without a TrackObject, the blow is dropped.
    const SceneObject* target = GetStateData<StateData_Fight>(States::Fight)->target;
    if (auto* victim = target ? target->Get<TrackObject>() : nullptr)
        victim->ProcessHit(Object(), AttackDamage);
}

void Character_Fighter::TakeDamageFromBalloon(Balloon& balloon)
{
    SendBalloonImpactMessage(balloon);
    ++balloon.NumCharactersStruck;
    Attr_character().AddHealth(-balloon.GetDamage());
    ApplyHitConditionsFromBalloon(balloon);
}

void Character_Fighter::ProcessDropletAOE(Droplet_AOEStage& droplet)
{
    Character::ProcessDropletAOE(droplet);
    if (Balloon* balloon = droplet.SourceBalloon())
        handleBalloonExplosion(*balloon);
}

void Character_Fighter::ProcessExplosion(Explosion& explosion)
{
    Character::ProcessExplosion(explosion);
    // A blast without a balloon behind it has no stage to compare, so it brings a light flinch.
    if (Balloon* balloon = explosion.Creator ? explosion.Creator->Get<Balloon>() : nullptr)
        handleBalloonExplosion(*balloon);
    else
        Flinch(false);
}

void Character_Fighter::handleBalloonExplosion(Balloon& balloon)
{
    ++balloon.NumCharactersStruck;
    const int stage = balloon.GetCurrentStageIndex();
    // The heavy threshold is tested first, because a stage that reaches it also reaches a lower
    // light one. With the defaults of 5 and 0, stage 5 flinches heavily and stage 4 lightly.
    if (stage >= hitReactionHeavyThreshold)
        Flinch(true);
    else if (stage >= hitReactionLightThreshold)
        Flinch(false);
}

void Character_Fighter::handleWaterAbsorbed(int waterAmount, Droplet& droplet)
{
    if (IsDyingOrDead())
        return;
    Character::handleWaterAbsorbed(waterAmount, droplet);
    // The killer must be set before TurnWaterIntoDamage, whose health loss can start Dying and
    // send the death event. With 6 health, 3 water and a modifier of 2, the damage of 6 is enough.
    if (Attr_character().Health() <= static_cast<float>(Attr_character().Water() * waterDamageModifier))
        killer = droplet.Object();
    TurnWaterIntoDamage(waterDamageModifier);
}

void Character_Fighter::handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta)
{
    Character::handleHealthChanged(sender, health, healthDelta);
    if (health <= 0)
        GotoState(States::Dying);
}

void Character_Fighter::Flinch(bool heavily)
{
    // Set before the state change, because HitReactBegin picks its clip through FlinchClip, which
    // reads it.
    heavyReaction = heavily;
    GotoState(States::HitReact);
}

void Character_Fighter::SpawnBegin()
{
    Halt();
    animController->Play("spawn", *this, &Character_Fighter::OnSpawnComplete);
    PlaySound(spawnSound);
}

void Character_Fighter::OnSpawnComplete()
{
    EnableAI();
    RequestAIDecision(*this);
}

void Character_Fighter::IdleBegin()
{
    EnableAI();
    Act("idle");
    idleLock.Start(Random::Range(idleLockMin, idleLockMax));
    HoldGround();
}

void Character_Fighter::IdleUpdate()
{
    if (idleLock.Tick())
        RequestAIDecision(*this);
}

bool Character_Fighter::IdleTransitionOutAllowed(const State& newState) const
{
    // While the lock runs, a move to Walk or Fight is refused, so IdleUpdate asks the AI again
    // once it is over.
    return !idleLock.IsRunning() || newState.name == States::Dying || newState.name == States::HitReact;
}

void Character_Fighter::WalkBegin()
{
    EnableAI();
    Act("walk");
    MoveForward();
}

void Character_Fighter::FightBegin()
{
    Halt();
    PlaySound(attackSound);
    Act("attack");
    attackTriggerTimer.Start(attackTriggerTime);
    attackTimer.Start(attackTime);
}

void Character_Fighter::FightUpdate()
{
    // Both timers start in FightBegin: by default the blow falls at 0.75 s and Idle follows at 1
    // s. The blow is checked first, so it still lands if both run out in one update. A flinch
    // before it cancels it.
    if (attackTriggerTimer.Tick())
        OnHitTrigger();
    if (attackTimer.Tick())
        GotoState(States::Idle);
}

void Character_Fighter::HitReactBegin()
{
    FlinchingCreep::HitReactBegin();
    PlaySound(hitReactSound);
}

void Character_Fighter::DyingBegin()
{
    // Dying lets through only Dead, so this runs once and the score counts once.
    SendDeathEvent();
    FlinchingCreep::DyingBegin();
    PlaySound(dyingSound);
    OnDeath(*this);
    IncreaseScore(pointValue, LevelController::ScoreType::UNIT_KILL);
}

} // namespace zelmo
