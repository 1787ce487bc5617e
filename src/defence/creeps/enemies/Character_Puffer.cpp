#include "defence/creeps/enemies/Character_Puffer.h"

#include "defence/creeps/animation/AnimController.h"
#include "defence/level/buildings/CastleGates.h"

namespace zelmo {

namespace {

constexpr float DiveTime = 1;
constexpr float DyingTime = 0.5F;

} // namespace

void Character_Puffer::InitStates()
{
    using Self = Character_Puffer;
    AddState({.name = "idle", .OnStateBegin = [this] { Act("idle"); }, .OnStateEnd = &Self::DisableAI});
    AddState({.name = "fly", .OnStateBegin = &Self::FlyBegin, .OnStateEnd = &Self::DisableAI});
    AddState({.name = "spit", .OnStateBegin = &Self::SpitBegin, .OnStateEnd = &Self::DisableAI});
    AddState({.name = "dive", .OnStateBegin = &Self::DiveBegin, .OnStateEnd = &Self::DiveEnd});
    AddState({.name = "hit_react",
              .OnStateBegin = &Self::HitReactBegin,
              .OnStateEnd = &Self::HitReactEnd,
              .IsTransitionOutAllowed = &Self::OnlyToIdleOrDying});
    AddState({.name = "dying",
              .OnStateBegin = &Self::DyingBegin,
              .OnStateUpdate = &Self::DyingUpdate,
              .OnStateEnd = &Self::DisableColliders,
              .IsTransitionOutAllowed = &Self::OnlyToDead});
    AddState({.name = "dead", .OnStateBegin = &Self::DestroyObject, .IsTransitionOutAllowed = &Self::Never});
}

void Character_Puffer::OnCreate()
{
    Character::OnCreate();
    animController = Get<AnimController>();
    castleGates = Scene::Find<CastleGates>("CastleGates");
}

void Character_Puffer::OnStart()
{
    Character::OnStart();
    Attr_character().SetHealth(Attr_character().health_initial);
    if (!GetAscending())
        animController->FlipX();
    GotoState("idle");
}

void Character_Puffer::OnPause()
{
    Character::OnPause();
    dive.Pause();
}

void Character_Puffer::OnResume()
{
    Character::OnResume();
    dive.Play();
}

void Character_Puffer::OnDiveComplete()
{
    if (castleGates)
        castleGates->Attr_character().AddHealth(-bombDamage);
    GotoState("dead");
}

void Character_Puffer::handleWaterChanged(Attribute_Basic&, int, int deltaWater)
{
    if (deltaWater > 0 && !IsDyingOrDead())
        TurnWaterIntoDamage(waterDamageModifier);
}

void Character_Puffer::handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta)
{
    Character::handleHealthChanged(sender, health, healthDelta);
    if (health < 0)
        GotoState("dying");
}

void Character_Puffer::Act(std::string_view clip)
{
    EnableAI();
    Attr_character().healthRegenEnabled = true;
    animController->Play(clip);
}

void Character_Puffer::FlyBegin()
{
    Act("fly");
    MoveForward();
}

void Character_Puffer::SpitBegin()
{
    Act("spit");
    HoldGround();
}

void Character_Puffer::DiveBegin()
{
    Act("dive");
    HoldGround();
    // It keeps its depth, so that it stays in front of the gates.
    const Vec2 target = (castleGates ? castleGates->Object() : Object()).Position();
    dive = Tween::Move(Object(), Vec3(target, Object().Position().z), DiveTime)
               .With(Ease::InQuint)
               .OnComplete(*this, &Character_Puffer::OnDiveComplete);
}

void Character_Puffer::DiveEnd()
{
    dive.Kill();
    DisableAI();
}

void Character_Puffer::HitReactBegin()
{
    Halt();
    animController->Play("hit heavy", *this, [this] { GotoState("idle"); });
}

void Character_Puffer::HitReactEnd()
{
    NotifyHitReactComplete(*this);
    EnableAI();
}

void Character_Puffer::DyingBegin()
{
    Halt();
    Attr_character().healthRegenEnabled = false;
    animController->Play("dying");
    BecomeUntouchable();
    DisableColliders();
    dyingTimer.Start(DyingTime);
}

void Character_Puffer::DyingUpdate()
{
    if (dyingTimer.Tick())
        GotoState("dead");
}

} // namespace zelmo
