/*
 * Gives creeps their flinch and their death: HitReact plays a clip and falls back to Idle, while
 * Dying runs for a set time and leads to Dead, which destroys the object. A derived class adds
 * these states from its InitStates.
 */
#include "defence/creeps/enemies/FlinchingCreep.h"

#include "defence/creeps/animation/AnimController.h"

namespace zelmo {

void FlinchingCreep::OnCreate()
{
    Character::OnCreate();
    animController = Get<AnimController>();
}

void FlinchingCreep::AddFlinchAndDeathStates()
{
    using Self = FlinchingCreep;
    // A second flinch is refused until the clip of the first has ended.
    AddState({.name = States::HitReact,
              .OnStateBegin = &Self::HitReactBegin,
              .OnStateEnd = &Self::HitReactEnd,
              .IsTransitionOutAllowed = &Self::OnlyToIdleOrDying});
    AddState({.name = States::Dying,
              .OnStateBegin = &Self::DyingBegin,
              .OnStateUpdate = &Self::DyingUpdate,
              .OnStateEnd = &Self::DisableColliders,
              .IsTransitionOutAllowed = &Self::OnlyToDead});
    AddState(
        {.name = States::Dead, .OnStateBegin = &Self::DestroyObject, .IsTransitionOutAllowed = &Self::Never});
}

void FlinchingCreep::Act(std::string_view clip)
{
    Attr_character().healthRegenEnabled = true;
    animController->Play(clip);
}

void FlinchingCreep::HitReactBegin()
{
    Halt();
    animController->Play(FlinchClip(), *this, [this] { GotoState(States::Idle); });
}

void FlinchingCreep::HitReactEnd()
{
    // This also runs when death cuts the flinch short; the Halt in DyingBegin then turns the AI
    // off again.
    NotifyHitReactComplete(*this);
    EnableAI();
}

void FlinchingCreep::DyingBegin()
{
    Halt();
    // Otherwise regeneration could lift the health of a dying creep.
    Attr_character().healthRegenEnabled = false;
    animController->Play("dying");
    BecomeUntouchable();
    DisableColliders();
    dyingTimer.Start(dyingTime);
}

void FlinchingCreep::DyingUpdate()
{
    if (dyingTimer.Tick())
        GotoState(States::Dead);
}

} // namespace zelmo
