/*
 * Runs a flying creep that starts in Idle and ends either by dying or by diving onto the castle
 * gates. A dive is a tween: the mover holds its ground, the tween carries the creep to the gates,
 * and OnDiveComplete takes health from them and goes straight to Dead, past the dying phase. Water
 * is turned into damage as soon as it is soaked up.
 */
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
    AddState({.name = States::Idle,
              .OnStateBegin = [this] { ActWithAI("idle"); },
              .OnStateEnd = &Self::DisableAI});
    AddState({.name = States::Fly, .OnStateBegin = &Self::FlyBegin, .OnStateEnd = &Self::DisableAI});
    AddState({.name = States::Spit, .OnStateBegin = &Self::SpitBegin, .OnStateEnd = &Self::DisableAI});
    AddState({.name = States::Dive, .OnStateBegin = &Self::DiveBegin, .OnStateEnd = &Self::DiveEnd});
    AddFlinchAndDeathStates();
}

Character_Puffer::Character_Puffer() : FlinchingCreep(DyingTime) {}

void Character_Puffer::OnCreate()
{
    FlinchingCreep::OnCreate();
    castleGates = Scene::Find<CastleGates>("CastleGates");
}

void Character_Puffer::OnStart()
{
    FlinchingCreep::OnStart();
    Attr_character().SetHealth(Attr_character().health_initial);
    if (!GetAscending())
        animController->FlipX();
    GotoState(States::Idle);
}

void Character_Puffer::OnPause()
{
    FlinchingCreep::OnPause();
    // The dive is a tween of its own, so it has to be stopped and started along with the creep.
    dive.Pause();
}

void Character_Puffer::OnResume()
{
    FlinchingCreep::OnResume();
    dive.Play();
}

void Character_Puffer::OnDiveComplete()
{
    if (castleGates)
        castleGates->Attr_character().AddHealth(-bombDamage);
    GotoState(States::Dead);
}

void Character_Puffer::handleWaterChanged(Attribute_Basic&, int, int deltaWater)
{
    // Emptying the water afterwards reports a negative change, which must not count as new water.
    if (deltaWater > 0 && !IsDyingOrDead())
        TurnWaterIntoDamage(waterDamageModifier);
}

void Character_Puffer::handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta)
{
    Character::handleHealthChanged(sender, health, healthDelta);
    if (health < 0)
        GotoState(States::Dying);
}

void Character_Puffer::ActWithAI(std::string_view clip)
{
    EnableAI();
    Act(clip);
}

void Character_Puffer::FlyBegin()
{
    ActWithAI("fly");
    MoveForward();
}

void Character_Puffer::SpitBegin()
{
    ActWithAI("spit");
    HoldGround();
}

void Character_Puffer::DiveBegin()
{
    ActWithAI("dive");
    HoldGround();
    // It keeps its depth, so that it stays in front of the gates.
    const Vec2 target = (castleGates ? castleGates->Object() : Object()).Position();
    // Without gates the target is its own position, so the tween goes nowhere but still ends after
    // DiveTime. InQuint starts slowly: at half time it has covered 1/32 of the way.
    dive = Tween::Move(Object(), Vec3(target, Object().Position().z), DiveTime)
               .With(Ease::InQuint)
               .OnComplete(*this, &Character_Puffer::OnDiveComplete);
}

void Character_Puffer::DiveEnd()
{
    // A dive cut short by death must not reach OnDiveComplete, or it would still bomb the gates.
    dive.Kill();
    DisableAI();
}

} // namespace zelmo
