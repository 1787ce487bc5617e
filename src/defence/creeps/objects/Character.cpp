/*
 * Supplies what creeps and plants share on top of a track object: links to a mover and an AI
 * controller, a virtual handler for balloon impacts, and the common steps of damage, death and
 * logging. OnCreate finds the mover and OnPossess brings the controller; orders to either have no
 * effect while it is missing. Derived classes call the shared steps from their states and
 * handlers.
 */
#include "defence/creeps/objects/Character.h"

#include "defence/Dimensions.h"
#include "defence/creeps/ai/AIController.h"
#include "defence/creeps/animation/ConditionDisplay.h"
#include "defence/creeps/track/MovementController.h"
#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/balloon/BalloonCollisionData.h"
#include "defence/launcher/water/WaterAbsorber.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "telemetry/LocationLogTracker.h"
#include "telemetry/Logger.h"
#include "telemetry/messages/ObjectEvents.h"

namespace zelmo {

void Character::OnCreate()
{
    TrackObject::OnCreate();
    movementController = Get<MovementController>();
    if (auto* impacts = Object().GetInChildren<BalloonCollisionData>())
        impacts->NotifyBalloonImpact.Add(*this, &Character::handleBalloonImpact);
}

// The creation event goes out here, so a derived OnStart that calls this first has not yet entered
// its opening state.
void Character::OnStart()
{
    TrackObject::OnStart();
    if (!levelController)
        Log::Warning("Character:Start: No level controller object found.");
    (*OnCharacterCreate)(*this);
}

void Character::Init(const SpawnAttributes& spawnData)
{
    TrackObject::Init(spawnData);
    // The mover is found in OnCreate, so an Init before that would leave it uninitialized.
    if (movementController)
        movementController->Initialize(*this);
}

LogList Character::GetTypeInfo() const
{
    return DescribeAs("Character");
}

bool Character::AIEnabled() const
{
    return aiController && aiController->AIEnabled;
}

void Character::SetAIEnabled(bool enable)
{
    // The flag lives in the controller: a call made before OnPossess is lost.
    if (aiController)
        aiController->AIEnabled = enable;
}

bool Character::OnPossess(AIController& controller)
{
    aiController = controller;
    return true;
}

void Character::MoveForward()
{
    if (movementController)
        movementController->MoveForward();
}

void Character::HoldGround()
{
    if (movementController)
        movementController->HoldGround();
}

void Character::Halt()
{
    HoldGround();
    DisableAI();
}

bool Character::GetFriendlyBlockedForward() const
{
    // A missing mover is logged and counts as not blocked.
    if (!movementController)
        Log::Warning("{}:Character:GetFriendlyBlockedForward: MovementController is null", Object().name);
    return movementController && movementController->GetFriendlyBlockedForward();
}

void Character::ApplyHitConditionsFromBalloon(Balloon& balloon)
{
    CopyConditions(balloon.GetHitConditions());
}

void Character::SendDeathEvent()
{
    (*OnCharacterDeath)(*this, killer);
}

void Character::NotifyNewCondition(Condition& condition)
{
    if (auto* display = Object().GetInChildren<ConditionDisplay>())
        display->Follow(condition);
}

void Character::SendBalloonImpactMessage(const Balloon& balloon)
{
    // The message needs the level values as well as the logger; the positions below are sent
    // without either.
    if (logger && levelController)
        logger->QueueMessage(ObjectEvent_BalloonImpact(levelController->CurrentLevelValues(), ObjectID(),
                                                       balloon.BalloonID()));
    if (locLogTracker)
        locLogTracker->SendLog();
}

void Character::TurnWaterIntoDamage(int damagePerWater)
{
    auto& attributes = Attr_character();
    // The damage is worked out before the water is emptied: 3 units at 2 each cost 6 health. A
    // listener to the health change may start Dying here, with the water still held.
    attributes.AddHealth(-static_cast<float>(attributes.Water() * damagePerWater));
    attributes.SetWater(0);
}

void Character::BecomeUntouchable()
{
    LeaveQueries();
    if (auto* absorber = Get<WaterAbsorber>())
        absorber->Destroy();
    Object().layer = collision::DeadUnit;
    // Children with colliders have layers of their own, so changing the layer of the creep alone
    // would leave them as they were.
    for (const Collider* collider : Object().GetAllInChildren<Collider>())
        collider->Object().layer = collision::DeadUnit;
}

} // namespace zelmo
