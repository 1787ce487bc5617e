/*
 * Runs the flower as a state machine that water, fire and damage push from state to state. A full
 * bar leads from Grow to Run or Dance, and a run that reaches the end of its track goes on through
 * Saved to Dead. Burning lasts as long as a Condition_Burning sits on the object, so adding or
 * destroying that component is what drives it. Health below 0 asks for Dying, which then ends in
 * Dead. One timer serves Idle, Grow, Dying and Saved, and each of them restarts it on entry.
 */
#include "defence/creeps/plants/Character_FlowerPlantoid.h"

#include "core/widgets/ProgressBar.h"
#include "defence/creeps/objects/Conditions.h"
#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/water/Explosion.h"
#include "engine/platform/Log.h"

namespace zelmo {

namespace {

void StartLoop(SoundManager_DF::SoundType type)
{
    if (auto* sounds = SoundManager_DF::Find())
        sounds->PlayLoop(type);
}

void ReleaseLoop(SoundManager_DF::SoundType type)
{
    if (auto* sounds = SoundManager_DF::Find())
        sounds->StopLoop(type);
}

} // namespace

void Character_FlowerPlantoid::InitStates()
{
    using Self = Character_FlowerPlantoid;
    // The result of Tick() is ignored here because Idle does not end by time. The timer only
    // counts down the cooldown that IdleTransitionOutAllowed reads.
    AddState({.name = States::Idle,
              .OnStateBegin = &Self::IdleBegin,
              .OnStateUpdate = [this] { stateTimer.Tick(); },
              .IsTransitionOutAllowed = &Self::IdleTransitionOutAllowed});
    AddState({.name = States::Burning,
              .OnStateBegin = &Self::BurnBegin,
              .OnStateUpdate = &Self::BurnUpdate,
              .OnStateEnd = &Self::BurnEnd});
    AddState({.name = States::Run,
              .OnStateBegin = &Self::RunBegin,
              .OnStateUpdate = &Self::RunUpdate,
              .OnStateEnd = [] { ReleaseLoop(SoundType::TF_RunAway); }});
    AddState({.name = States::Grow,
              .OnStateBegin = &Self::GrowBegin,
              .OnStateUpdate = &Self::GrowUpdate,
              .OnStateEnd = &Self::GrowEnd});
    AddState({.name = States::Dying,
              .OnStateBegin = &Self::DyingBegin,
              .OnStateUpdate = &Self::VanishWhenTimeIsUp,
              .IsTransitionOutAllowed = &Self::OnlyToDead});
    AddState(
        {.name = States::Dead, .OnStateBegin = &Self::DeadBegin, .IsTransitionOutAllowed = &Self::Never});
    AddState({.name = States::Saved,
              .OnStateBegin = &Self::SavedBegin,
              .OnStateUpdate = &Self::VanishWhenTimeIsUp,
              .IsTransitionOutAllowed = &Self::OnlyToDead});
    AddState(
        {.name = States::Dance, .OnStateBegin = &Self::DanceBegin, .IsTransitionOutAllowed = &Self::Never});
}

void Character_FlowerPlantoid::OnStart()
{
    Character::OnStart();
    progressBar = Object().Find<ProgressBar>("ProgressBar");
    if (progressBar)
        progressBar->Initialize(static_cast<float>(Attr_character().waterMax), 0);
    if (!burningConditionToApply)
        Log::Error("FlowerPlantoid has no burning condition attached: {}", Object().name);
    // Idle begins a frame later, and IdleBegin holds the ground again, so this call covers the
    // frame in between.
    HoldGround();
    Start(IdleNextFrame());
}

// Destroying the conditions does not change the state at once. BurnUpdate finds none left at its
// next run and goes back to Idle.
void Character_FlowerPlantoid::ProcessExplosion(Explosion& explosion)
{
    if (explosion.Creator && explosion.Creator->Get<Balloon>())
        for (Condition_Burning* fire : Object().GetAll<Condition_Burning>())
            fire->Destroy();
}

// The offered template is only tested for its kind, and what gets copied is
// burningConditionToApply. Returns null when the flower is already on fire; conditions of other
// kinds take the base class's path.
Condition* Character_FlowerPlantoid::ApplyCondition(const Template& condition)
{
    return condition.Get<Condition_Burning>() ? CatchFire() : Character::ApplyCondition(condition);
}

void Character_FlowerPlantoid::handleWaterChanged(Attribute_Basic& sender, int water, int deltaWater)
{
    if (deltaWater > 0)
        NotifyWaterAdded();
    if (progressBar)
        progressBar->SetCurrentValue(static_cast<float>(water));
    if (water >= sender.waterMax)
        GotoState(States::Grow);
}

void Character_FlowerPlantoid::handleHealthChanged(Attribute_Basic&, float health, float)
{
    if (health < 0)
        GotoState(States::Dying);
}

// Pays the bonus only to a flower in Idle or Grow. One that is burning, running, dancing or dying
// at victory gets nothing here.
void Character_FlowerPlantoid::handleVictory()
{
    if (IsInState(States::Idle) || IsInState(States::Grow))
        IncreaseScore(pointValue, LevelController::ScoreType::BONUS);
}

Routine Character_FlowerPlantoid::IdleNextFrame()
{
    co_await NextFrame();
    GotoState(States::Idle);
}

bool Character_FlowerPlantoid::CarriesFire() const
{
    return Get<Condition_Burning>() != nullptr;
}

Condition* Character_FlowerPlantoid::CatchFire()
{
    return CarriesFire() ? nullptr : copyComponent<Condition_Burning>(burningConditionToApply);
}

void Character_FlowerPlantoid::IdleBegin()
{
    HoldGround();
    EnableAI();
    NotifyIdle();
    stateTimer.Start(burningCooldown);
}

// Refuses only the change to Burning, and only while the cooldown runs and no fire is attached.
// With a burningCooldown of 1, a request 0.4 seconds after going idle is turned down, but it
// passes if the flower already carries a Condition_Burning.
bool Character_FlowerPlantoid::IdleTransitionOutAllowed(const State& newState) const
{
    return newState.name != States::Burning || !stateTimer.IsRunning() || CarriesFire();
}

void Character_FlowerPlantoid::BurnBegin()
{
    Halt();
    // Burning may be entered without a condition, and BurnUpdate would then leave it straight
    // away. If one is already attached, this adds nothing.
    CatchFire();
    NotifyBurning();
    PlaySound(SoundType::TF_Ignite);
    StartLoop(SoundType::TF_BurningLoop);
}

void Character_FlowerPlantoid::BurnUpdate()
{
    if (!CarriesFire())
        GotoState(States::Idle);
}

void Character_FlowerPlantoid::BurnEnd()
{
    ReleaseLoop(SoundType::TF_BurningLoop);
    PlaySound(SoundType::CI_Spawn);
}

void Character_FlowerPlantoid::RunBegin()
{
    MoveForward();
    DisableAI();
    // Before the event: it may win the level, which silences every loop that is playing by then.
    StartLoop(SoundType::TF_RunAway);
    NotifyRun();
}

void Character_FlowerPlantoid::RunUpdate()
{
    if (GetTrackAlpha() >= 1)
        GotoState(States::Saved);
}

void Character_FlowerPlantoid::GrowBegin()
{
    Halt();
    stateTimer.Start(growLength);
    NotifyGrowth();
    IncreaseScore(pointValue, LevelController::ScoreType::BONUS);
    PlaySound(SoundType::TF_Cheer);
}

void Character_FlowerPlantoid::GrowUpdate()
{
    if (stateTimer.Tick())
        GotoState(bRunToSafety ? States::Run : States::Dance);
}

// IsGrown() turns true here, on leaving Grow, so it is still false while the flower is blooming.
void Character_FlowerPlantoid::GrowEnd()
{
    hasGrown = true;
    DisableColliders();
}

// NotifyDeath goes out as dying starts; the object itself stays until DeadBegin, 2 seconds later
// with the default dyingLength.
void Character_FlowerPlantoid::DyingBegin()
{
    Halt();
    stateTimer.Start(dyingLength);
    NotifyDeath();
    PlaySound(SoundType::TF_Dying);
}

void Character_FlowerPlantoid::DeadBegin()
{
    Halt();
    DestroyObject();
}

void Character_FlowerPlantoid::SavedBegin()
{
    Halt();
    stateTimer.Start(savedLength);
    NotifySaved();
}

// Shared by Dying and Saved. Each starts stateTimer with its own length on entry, so this needs no
// knowledge of which one is running.
void Character_FlowerPlantoid::VanishWhenTimeIsUp()
{
    if (stateTimer.Tick())
        GotoState(States::Dead);
}

void Character_FlowerPlantoid::DanceBegin()
{
    Halt();
    Log::Info("dance delay");
    NotifyDance();
    PlaySound(SoundType::TF_Dance);
}

} // namespace zelmo
