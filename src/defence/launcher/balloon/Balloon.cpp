/*
 * Runs a balloon from its first filling to its removal as a state machine. Reset puts it in place
 * with the default volume, the stages follow the volume, and Burst or Explode ends it. Pumping,
 * filling and stage bonuses all pass through UpdateVolume, which picks the stage, sets the mass,
 * tells the listeners and may burst the balloon. Once the projectile flies, hits use up the
 * stage's resilience until Explode is due. currentStage points into balloonStageData, so that
 * vector must not be resized or reordered after InitStates.
 */
#include "defence/launcher/balloon/Balloon.h"

#include "core/services/VibrationManager.h"
#include "core/text/Localizer.h"
#include "defence/launcher/balloon/AnimController_Balloon.h"
#include "defence/launcher/balloon/BalloonCollisionData.h"
#include "defence/launcher/balloon/Projectile.h"
#include "defence/launcher/water/DropletGenerator.h"
#include "defence/launcher/water/Explosion.h"
#include "defence/level/LevelController.h"
#include "defence/level/hud/ScoreLabel.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "telemetry/LocationLogTracker.h"
#include "telemetry/Logger.h"
#include "telemetry/messages/BalloonEvents.h"

namespace zelmo {
namespace {

constexpr float LeastVolume = 1;
/// Strokes that miss the top of their stage by less than this have missed it by rounding.
constexpr float VolumeTolerance = 1e-3F;
constexpr Vec3 EffectOffset{0, 0, -0.1F};

/// Seconds for which what is left of a balloon stays, and its last delay after that.
constexpr float BurstLifetime = 0.9F;
constexpr float BurstDestroyDelay = 0.01F;
constexpr float ExplodeLifetime = 0.3F;
constexpr float ExplodeDestroyDelay = 0.1F;

float UpperBoundOf(const Balloon::StageData& stage)
{
    // Infinity sorts an unbounded stage last and lets it accept every finite volume.
    return stage.IsBounded() ? stage.volumeMaximum : std::numeric_limits<float>::infinity();
}

} // namespace

LogTable Balloon::StageData::GenerateJSON() const
{
    return {{"stageName", name}, {"volumeMaximum", volumeMaximum}, {"burstChance", burstChance}};
}

template <class Message, class... Values>
void Balloon::Send(Values... values)
{
    // Without both of these the message is dropped, not kept for later.
    if (logger && levelController)
        logger->QueueMessage(Message(levelController->CurrentLevelValues(), balloonID, std::move(values)...));
}

void Balloon::SendLocations()
{
    if (logger && locLogTracker)
        locLogTracker->SendLog();
}

void Balloon::InitStates()
{
    AddState({.name = States::Reset, .OnStateBegin = &Balloon::ResetBegin});

    // Sorting comes first because the states below capture references to the elements, and because
    // GetStageForVolume and DrawPumpSteps rely on ascending maxima.
    std::ranges::stable_sort(balloonStageData, {}, UpperBoundOf);
    for (StageData& stage : balloonStageData) {
        const auto begin = [this, &stage](const State&, const State* oldState) {
            StageBegin(stage, oldState);
        };
        AddState({.name = StateName::FromText(stage.name),
                  .OnStateBegin = begin,
                  .OnStateUpdate = &Balloon::StageUpdate});
    }

    AddState({.name = States::Burst,
              .OnStateBegin = &Balloon::BurstBegin,
              .OnStateUpdate = &Balloon::RemoveWhenDue});
    // Explode is requested again when the grown trigger hits something new. Allowing only Reset
    // keeps that from restarting the effects and the countdown.
    AddState({.name = States::Explode,
              .OnStateBegin = &Balloon::ExplodeBegin,
              .OnStateUpdate = &Balloon::RemoveWhenDue,
              .IsTransitionOutAllowed = [](const State& next) { return next.name == States::Reset; }});
}

void Balloon::OnCreate()
{
    StateMachineObject::OnCreate();
    balloonID = (*nextBalloonID)++;
    body = Get<Body>();
    projectile = Get<Projectile>();
    animController = Get<AnimController_Balloon>();
    dropletGenerator = Get<DropletGenerator>();
    spriteRoot = Object().Find("SpriteRoot");
    triggerCollider = Object().Find<SphereCollider>("Balloon_Trigger");
    DrawPumpSteps();
}

void Balloon::DrawPumpSteps()
{
    float previousMaximum = 0;
    for (StageData& stage : balloonStageData) {
        // A stage's own volume is the distance from the previous maximum, so the stages must
        // already be sorted: maxima of 5 and 12 give 5 and 7.
        stage.stageVolume = stage.volumeMaximum - std::exchange(previousMaximum, stage.volumeMaximum);
        // At least one stroke is needed, or the division below would be by zero.
        stage.pumpNumMin = std::max(stage.pumpNumMin, 1);
        stage.pumpNumMax = std::max(stage.pumpNumMax, stage.pumpNumMin);
        stage.pumpNum = Random::Integer(stage.pumpNumMin, stage.pumpNumMax + 1);
        // A stage volume of 7 in four strokes gives 1.75 each. An unbounded stage has no volume to
        // divide and keeps the pumpVolume it was given.
        if (stage.IsBounded())
            stage.pumpVolume = stage.stageVolume / static_cast<float>(stage.pumpNum);
    }
}

void Balloon::OnStart()
{
    levelController = LevelController::Find();
    if (levelController)
        locLogTracker = levelController->Get<LocationLogTracker>();
    else
        Log::Warning("Balloon:Start: No level controller found.");
    logger = FindService<Logger>();
    if (!logger)
        Log::Error("Balloon:Start: StaticGlobals does not exist.");

    // Has to be stored before Reset is entered, as ResetBegin moves the balloon back to it.
    initialPosition = Object().Position();
    Send<BalloonEvent_Created>(balloonType, defaultVolume, GenerateJSONForStages());
    SendLocations();

    GotoState(States::Reset);
    projectile->Register_OnStateBegan(*this, &Balloon::Notify_ProjectileState);
    body->centreOfMass = Vec3(centerOfMass, 0);
    // The trigger stays off while the balloon is filled; Notify_ProjectileState turns it on at
    // launch.
    triggerCollider->SetEnabled(false);
}

LogList Balloon::GenerateJSONForStages() const
{
    LogList stages;
    for (const StageData& stage : balloonStageData)
        stages.emplace_back(stage.GenerateJSON());
    return stages;
}

void Balloon::OnPhysicsStep()
{
    // Kept for the endings: ExplodeBegin clears the body's velocity before the droplets and the
    // message need the speed of flight.
    velocityHistory = body->Velocity();
}

int Balloon::PointValue() const
{
    const int stagePoints = currentStage ? currentStage->pointValue : 0;
    // The sum is cut, not rounded: a volume of 7.25 with a modifier of 2 and 10 stage points gives
    // 24.
    return static_cast<int>(volume * pointValueVolumeModifier + static_cast<float>(stagePoints));
}

bool Balloon::IsGrabbable() const
{
    return !projectile->IsInFlight() && !IsExploded();
}

int Balloon::GetCurrentStageIndex() const
{
    // The distance from the first element is the index, which holds because currentStage points
    // into this vector.
    return currentStage ? static_cast<int>(currentStage - balloonStageData.data()) : -1;
}

const Balloon::StageData* Balloon::GetStageForVolume(float value) const
{
    // The first fit wins and a maximum belongs to the next stage: with maxima of 5 and 10, 4.9 is
    // in the first and 5 in the second. A volume past the last maximum stays in the last stage.
    for (const StageData& stage : balloonStageData)
        if (value < UpperBoundOf(stage))
            return &stage;
    if (!balloonStageData.empty())
        return &balloonStageData.back();
    Log::Warning("Balloon:GetStageForVolume: Invalid volume: {}", value);
    return nullptr;
}

bool Balloon::GotoStageForVolume(float value)
{
    if (IsExploded()) {
        Log::Warning("Balloon:GotoStageForVolume: Already Exploded.");
        return false;
    }
    const StageData* stage = GetStageForVolume(value);
    if (!stage) {
        Log::Warning("Balloon:GotoStageForVolume: New stage is null.");
        return false;
    }
    // Staying in the same stage returns false and does not enter it again, which would grant its
    // bonus a second time.
    return stage != currentStage && GotoState(StateName::FromText(stage->name));
}

float Balloon::GetStageVolume(std::string_view stageName) const
{
    const auto stage = std::ranges::find(balloonStageData, stageName, &StageData::name);
    return stage == balloonStageData.end() ? 1 : stage->stageVolume;
}

float Balloon::GetCurrentStageProgress() const
{
    // An amount of volume, not a fraction: a stage from 5 to 12 at volume 8 gives 3.
    return currentStage ? volume - (currentStage->volumeMaximum - currentStage->stageVolume) : 0;
}

void Balloon::UpdateVolume(float value, bool bTestBurst)
{
    if (IsExploded())
        return;
    // The new volume is stored before the stage changes, so handlers called during the transition
    // already see it.
    const float oldVolume = std::exchange(volume, std::max(value, LeastVolume));
    GotoStageForVolume(volume);
    body->mass = density * volume;
    OnVolumeUpdate(*this, volume, oldVolume);

    if (!levelController) {
        Log::Warning("Updated Balloon Volume without a Level Controller initialized");
        levelController = LevelController::Find();
    }
    // Bursting is tested either here or on entering a stage, depending on the flag, but not in
    // both places. Reset passes false to skip the test here.
    if (bTestBurst && !bBurstOnStageTransition && currentStage && ShouldBurst(currentStage->burstChance))
        Burst();
}

bool Balloon::ShouldBurst(float burstChance)
{
    // A chance of 0 is ruled out first, because a draw of exactly 0 would pass the comparison.
    return burstChance != 0 && Random::Value() <= burstChance;
}

void Balloon::PumpBalloon()
{
    if (IsExploded() || !currentStage)
        return;
    if (animController)
        animController->PlayFill();

    // A stage from 5 to 12 with steps of 1.75 goes 6.75, 8.5, 10.25 and 12. The last stroke sets
    // the maximum itself instead of adding, since a sum rounded to just below 12 would not reach
    // the next stage. In an unbounded stage the room is infinite and the plain step is used.
    const float room = UpperBoundOf(*currentStage) - volume;
    const bool fillsStage = room < currentStage->pumpVolume + VolumeTolerance;
    // Taken before the update, which may switch currentStage to one with another step.
    const float step = fillsStage ? room : currentStage->pumpVolume;
    UpdateVolume(fillsStage ? currentStage->volumeMaximum : volume + step);
    Send<BalloonEvent_Pump>(volume, step);
}

void Balloon::FillBalloon(float rate, float deltaTime)
{
    // The volume event makes the animation controller start a scale tween; the instant update
    // below replaces it, so a steady fill does not keep restarting the bounce.
    UpdateVolume(volume + rate * deltaTime);
    if (animController)
        animController->UpdateScale_Instant();
}

void Balloon::Burst()
{
    // BurstBegin reads currentStage, so a balloon without a stage cannot burst.
    if (currentStage && !IsExploded())
        GotoState(States::Burst);
}

void Balloon::Explode()
{
    if (currentStage)
        GotoState(States::Explode);
}

void Balloon::ResetBegin()
{
    body->kinematic = true;
    Object().SetPosition(initialPosition);
    // Clearing the stage makes the update below enter one afresh, even if the default volume
    // belongs to the stage the balloon was in.
    currentStage = nullptr;
    UpdateVolume(defaultVolume, false);
}

void Balloon::StageBegin(StageData& stage, const State* oldState)
{
    // A change of stage in flight must not stop the body.
    if (!projectile->IsInFlight())
        body->kinematic = true;
    // The bonus waits for the first StageUpdate, because adding it can lead to another stage and
    // this transition is still under way.
    bApplyBonusVolume = true;
    currentStage = &stage;
    currentDamage = stage.impactDamage;
    currentHitConditions = stage.hitConditions;

    // Listeners learn of the coming burst through the stage event, before the state changes.
    const bool bursting = bBurstOnStageTransition && ShouldBurst(stage.burstChance);
    OnStageUpdate(*this, stage.name, oldState ? std::string(oldState->name.Text()) : "none", bursting);
    if (bursting)
        GotoState(States::Burst);
}

void Balloon::StageUpdate()
{
    // The flag is cleared before the update: if the bonus leads into another stage, StageBegin
    // sets it again for that one, and clearing it afterwards would lose that bonus.
    if (std::exchange(bApplyBonusVolume, false))
        UpdateVolume(volume + currentStage->volumeBonus);
}

void Balloon::Notify_ProjectileState(const State& newState, const State*)
{
    if (newState.name != Projectile::States::Flight)
        return;
    // The flick is logged by a routine that waits for physics, while the steps below take effect
    // at once. Unregistering means a balloon reports one launch only.
    Start(SendFlick());
    projectile->Unregister_OnStateBegan(*this);
    triggerCollider->SetEnabled(true);
    OnFlight(*this, currentStage->name);
    if (levelController)
        levelController->notifyBalloonFlicked(*this);
}

/// The launch force acts in the first physics step that is not paused.
Routine Balloon::SendFlick()
{
    do
        co_await PhysicsStep();
    while (paused);
    Send<BalloonEvent_Flick>(body->Position(), body->Velocity());
    SendLocations();
}

void Balloon::OnTriggerEnter(Collider& other)
{
    if (IsImpact(other))
        Explode();
}

void Balloon::OnCollisionEnter(const Contact& contact)
{
    // Solid contacts and trigger contacts count alike, so both go through the same test.
    OnTriggerEnter(contact.other);
}

bool Balloon::IsImpact(Collider& collider)
{
    auto* data = collider.Get<BalloonCollisionData>();
    // Only objects with collision data count, and only in flight. Until the balloon explodes, the
    // same object may be hit repeatedly and use up resilience each time.
    if (!data || !currentStage || !projectile->IsInFlight())
        return false;
    // The balloon has two colliders, and one of them grows: what it exploded on is not hit again by those.
    if (IsExploded() && std::ranges::count(struck, data, &Ref<BalloonCollisionData>::Get) > 0)
        return false;
    struck.emplace_back(data);

    const float decay = data->handleCollisionWithBalloon(*this);
    // The stage keeps the remainder, so hits add up: with a resilience of 3 and a decay of 1, the
    // third hit makes the balloon explode.
    currentStage->resilience -= decay;
    return currentStage->resilience <= 0;
}

void Balloon::BurstBegin()
{
    // The listeners are told first, so the animation has the clips of this stage before the
    // effects are added.
    OnBurst(*this, currentStage->name);
    if (const auto* vibration = FindService<VibrationManager>())
        vibration->Vibrate();
    else
        Log::Warning("Balloon:BurstBegin: StaticGlobals is null.");

    // Holds what is left in place until RemoveWhenDue takes it away.
    body->kinematic = true;
    destroyTime = Time::SinceLoad() + BurstLifetime;
    Spray(burstVolumeModifier);
    AddEffect(currentStage->burstTemplate);

    Send<BalloonEvent_Burst>(volume);
    SendLocations();
    if (levelController)
        levelController->notifyBalloonBurst();
    BurstEncouragement();
}

void Balloon::ExplodeBegin()
{
    OnExplode(*this, currentStage->name);
    // The body is made dynamic but held still, with no velocity, gravity or rotation.
    body->kinematic = false;
    body->SetVelocity(Vec3(0));
    body->useGravity = false;
    body->lockRotation = true;

    destroyTime = Time::SinceLoad() + ExplodeLifetime;
    Spray(explodeVolumeModifier);
    // The trigger grows to the radius of the explosion, so objects newly inside it are handled by
    // IsImpact as further hits; those struck before are skipped there.
    triggerCollider->radius = currentStage->explosionRadius;
    AddEffect(currentStage->explosionTemplate);

    Send<BalloonEvent_Explode>(body->Position(), velocityHistory, static_cast<int>(volume));
    SendLocations();
}

void Balloon::RemoveWhenDue()
{
    // A burst balloon is destroyed after about 0.91 seconds in all, an exploded one after about
    // 0.4.
    if (Time::SinceLoad() > destroyTime)
        Object().Destroy(IsInState(States::Burst) ? BurstDestroyDelay : ExplodeDestroyDelay);
}

void Balloon::Spray(float dropletsPerVolume)
{
    // The count is cut to a whole number: a volume of 7.5 at 1.5 droplets per unit gives 11.
    if (dropletGenerator)
        dropletGenerator->Generate(static_cast<int>(volume * dropletsPerVolume), velocityHistory,
                                   currentStage->explosionDamage, false);
}

void Balloon::AddEffect(const Template& effect)
{
    if (!effect)
        return;
    // The effect is a child of the balloon, so it goes when the balloon is destroyed. Its angle is
    // set to 0 whichever way the balloon is turned.
    SceneObject& object = Object().AddChild(effect).SetLocalPosition(EffectOffset).SetAngle(0);
    if (auto* explosion = object.Get<Explosion>())
        explosion->Creator = Object();
}

void Balloon::BurstEncouragement()
{
    if (!burstEncouragementLabelTemplate)
        return;
    SceneObject& label = Object().AddChild(burstEncouragementLabelTemplate);
    // The template must carry a ScoreLabel, as the result is used without a test.
    label.Get<ScoreLabel>()->SetText(Localizer::LocalizeText(currentStage->burstEncouragementText));
}

} // namespace zelmo
