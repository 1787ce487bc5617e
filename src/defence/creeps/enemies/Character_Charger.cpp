/*
 * State machine of a creep that drives, rams and blows up. Its AI moves it between Idle, Drive and
 * Explode, and is switched off on leaving Idle or Drive so that it cannot interrupt a ram or a
 * flinch. Both of those end in OnReactComplete, which returns to Idle. Damage from balloons, water
 * or rams goes through the health attribute, and handleHealthChanged starts Dying when none is
 * left. From there the clips lead on to Dead and removal.
 */
#include "defence/creeps/enemies/Character_Charger.h"

#include "defence/creeps/animation/CreepAnimControllers.h"
#include "defence/creeps/track/MovementController.h"
#include "defence/launcher/balloon/Balloon.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"

namespace zelmo {

namespace {

using enum AnimController_Imp_ala::AnimType;

// Seconds that the wreck remains after entering Dead.
constexpr float RemovalDelay = 1.5F;

} // namespace

void Character_Charger::InitStates()
{
    using Self = Character_Charger;
    AddState({.name = States::Idle,
              .OnStateBegin = &Self::IdleBegin,
              .OnStateUpdate = &Self::IdleUpdate,
              .OnStateEnd = &Self::DisableAI});
    AddState({.name = States::Spawn, .OnStateBegin = &Self::SpawnBegin, .OnStateEnd = &Self::EnableAI});
    AddState({.name = States::Drive, .OnStateBegin = &Self::DriveBegin, .OnStateEnd = &Self::DisableAI});
    AddState({.name = States::Explode,
              .data = std::make_shared<StateData_Explode>(),
              .OnStateBegin = &Self::ExplodeBegin,
              .OnStateEnd = &Self::EnableAI});
    AddState({.name = States::HitReact,
              .OnStateBegin = &Self::HitReactBegin,
              .OnStateEnd = &Self::EnableAI,
              .IsTransitionOutAllowed = &Self::OnlyToIdleOrDying});
    // OnDeath goes out as Dying ends, which is after both the explosion and the destroyed clips
    // have played.
    AddState({.name = States::Dying,
              .OnStateBegin = &Self::DyingBegin,
              .OnStateEnd = [this] { OnDeath(*this); },
              .IsTransitionOutAllowed = &Self::OnlyToDead});
    AddState({.name = States::Dead,
              .OnStateBegin = [this] { Object().Destroy(RemovalDelay); },
              .IsTransitionOutAllowed = &Self::Never});
}

void Character_Charger::OnCreate()
{
    Character::OnCreate();
    impalaAnimController = Get<AnimController_Imp_ala>();
    if (!impalaAnimController)
        Log::Error("Impala doesn't have an Impala Anim Controller attached!");
}

void Character_Charger::OnStart()
{
    Character::OnStart();
    if (GetAscending())
        impalaAnimController->FlipX();
    Attr_character().SetHealth(Attr_character().health_initial);
    GotoState(States::Idle);
}

void Character_Charger::OnUpdate()
{
    Character::OnUpdate();
    // Undoes the factor applied in handleWaterChanged, so slowedSpeedPerc must not be zero or
    // change while the timer runs. A pause holds the countdown.
    if (!paused && slowTimer.Tick())
        trackAttributes.speed /= slowedSpeedPerc;
}

void Character_Charger::TakeDamage(const Collider& collider)
{
    // Looks exactly one level up, whereas the overload for contacts searches further up the
    // hierarchy.
    const SceneObject* parent = collider.Object().Parent();
    if (auto* balloon = parent ? parent->Get<Balloon>() : nullptr)
        TakeDamageFromBalloon(*balloon);
}

void Character_Charger::TakeDamage(const Contact& collision)
{
    if (auto* balloon = collision.other.Object().GetInParents<Balloon>())
        TakeDamageFromBalloon(*balloon);
}

void Character_Charger::TakeDamageFromBalloon(Balloon& balloon)
{
    SendBalloonImpactMessage(balloon);
    // Damage is dealt before the flinch is considered, so that HitReactFromBalloon can leave alone
    // a charger that this hit has sent into Dying.
    Attr_character().AddHealth(-balloon.GetDamage());
    ApplyHitConditionsFromBalloon(balloon);
    HitReactFromBalloon(balloon);
}

void Character_Charger::HitReactFromBalloon(Balloon& balloon)
{
    // At the default threshold of 8, a mass of 8 does not make it flinch but 9 does. A balloon
    // without a body never does.
    const auto* body = balloon.Get<Body>();
    if (hitReaction_impactThreshold >= 0 && !IsInState(States::Dying) && body &&
        body->mass > hitReaction_impactThreshold)
        GotoState(States::HitReact);
}

void Character_Charger::ProcessDropletAOE(Droplet_AOEStage& droplet)
{
    Character::ProcessDropletAOE(droplet);
    // Unlike a balloon's impact, this asks for a flinch whatever the threshold.
    GotoState(States::HitReact);
}

void Character_Charger::ProcessExplosion(Explosion& explosion)
{
    Character::ProcessExplosion(explosion);
    GotoState(States::HitReact);
}

void Character_Charger::handleWaterChanged(Attribute_Basic&, int, int deltaWater)
{
    // Only added water counts; a change that lowers it must not hurt or slow the charger.
    if (deltaWater <= 0 || IsDyingOrDead())
        return;
    TurnWaterIntoDamage(waterDamageModifier);
    // A further soak must not slow it twice, because OnUpdate divides only once. A speed of 2
    // drops to 0.2 and comes back to 2; slowed twice, it would be 0.02 and come back only to 0.2.
    if (!slowTimer.IsRunning())
        trackAttributes.speed *= slowedSpeedPerc;
    slowTimer.Start(timeSlowed);
}

void Character_Charger::handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta)
{
    Character::handleHealthChanged(sender, health, healthDelta);
    impalaAnimController->IsDamaged = health <= sender.health_max;
    if (health <= 0)
        GotoState(States::Dying);
}

void Character_Charger::IdleBegin()
{
    // Leaving Drive switches the AI off, so Idle has to switch it on again, as DriveBegin does
    // after Idle.
    EnableAI();
    impalaAnimController->Play(ANIM_IDLE);
}

void Character_Charger::IdleUpdate()
{
    // Regeneration is a rate per second, and it applies only while idle.
    Attr_character().AddHealth(Attr_character().health_regen * Time::Delta());
}

void Character_Charger::SpawnBegin()
{
    Halt();
    impalaAnimController->Play(ANIM_SPAWN, *this, [this] { GotoState(States::Idle); });
}

void Character_Charger::DriveBegin()
{
    if (movementController)
        movementController->Enable(true);
    MoveForward();
    EnableAI();
    impalaAnimController->Play(ANIM_DRIVE);
}

void Character_Charger::ExplodeBegin()
{
    Halt();
    float damageDealt = 0;
    bool survived = false;
    // Taking the list out leaves it empty for the next ram, so old targets are not hit again. An
    // entry can be null if its object is gone.
    for (const SceneObject* target :
         std::exchange(GetStateData<StateData_Explode>(States::Explode)->targets, {})) {
        auto* victim = target ? target->Get<Attribute_Basic>() : nullptr;
        if (!victim || victim->Health() < 0)
            continue;
        // Read before the hit, and capped at what the victim had left. With an AttackDamage of 10,
        // victims with 4 and 10 health add up to 14.
        damageDealt += std::min(victim->Health(), AttackDamage);
        victim->AddHealth(-AttackDamage);
        survived = survived || victim->Health() > 0;
    }

    // One survivor is enough to blow the charger up. If all fell, it pays with as much health as
    // it took: 14 in the example above.
    if (survived) {
        GotoState(States::Dying);
    } else {
        impalaAnimController->Play(ANIM_HIT_REACT, *this, &Character_Charger::OnReactComplete);
        // This comes after Play because it can lead to Dying, whose clip must then replace the
        // reaction and drop its listener. Otherwise OnReactComplete would still ask for Idle.
        Attr_character().AddHealth(-damageDealt);
    }
}

void Character_Charger::HitReactBegin()
{
    Halt();
    impalaAnimController->Play(ANIM_HIT_REACT, *this, &Character_Charger::OnReactComplete);
}

void Character_Charger::OnReactComplete()
{
    // Also reached after a ram, so the AI gets to decide anew in both cases.
    NotifyHitReactComplete(*this);
    GotoState(States::Idle);
}

void Character_Charger::DyingBegin()
{
    Halt();
    impalaAnimController->Play(ANIM_EXPLODE, *this, &Character_Charger::OnDyingComplete);
    BecomeUntouchable();
}

void Character_Charger::OnDyingComplete()
{
    // The second of two clips; Dead, and with it the removal, waits for its end.
    impalaAnimController->Play(ANIM_DESTROYED, *this, [this] { GotoState(States::Dead); });
}

} // namespace zelmo
