/*
 * Runs a droplet's life from spray to removal. Once enabled it is briefly fresh, then ages
 * whenever it lies still, until it evaporates or absorbers have used it up. Its triggers feed two
 * lists: nearby droplets gather into pools with one head, which spread out and dry more slowly,
 * and absorbers in touch are remembered so they can be asked again later. Both ways of ending go
 * through `removeDroplet`, which cuts these ties before the object is cached or destroyed. The
 * derived class adds a first stage in which the droplet acts for the balloon it came from.
 */
#include "defence/launcher/water/Droplet.h"

#include "core/services/Lookup.h"
#include "defence/Dimensions.h"
#include "defence/creeps/objects/Conditions.h"
#include "defence/creeps/objects/TrackObject.h"
#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/water/DropletCache.h"
#include "defence/launcher/water/WaterAbsorber.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "telemetry/Logger.h"
#include "telemetry/messages/WaterEvents.h"

namespace zelmo {
namespace {

constexpr float FreshSeconds = 0.02F;
/// Below this a droplet has left the level, and dries however fast it falls.
constexpr float LostBelowY = -20;
constexpr float ReflectedShare = 0.75F;
/// The sizes through which a used-up droplet shrinks.
constexpr std::array LastSizes{0.66F, 0.33F};

/// A pool is spread along the slant of the lanes.
constexpr Vec3 PoolSlant{0.2F, 0.2F, 0};
constexpr float PoolMoveSecondsPerUnit = 0.2F;
/// A droplet leaves its pool only for one with so many more members.
constexpr int LeadWorthATrade = 2;

constexpr float ReshapeRate = 14; ///< per second
/// The last share of its time in which an evaporating droplet dwindles.
constexpr float DwindlingShare = 0.35F;

/// Nearly all that a droplet meets is another's trigger, which the layer tells sooner than a look-up.
bool IsDropletReach(const Collider& collider)
{
    return collider.Object().layer == collision::WaterReach;
}

} // namespace

void Droplet::OnCreate()
{
    // The counter is shared, so the number tells droplets apart in the logged events.
    dropletID = (*nextDropletID)++;
    // The logger and the level source may both be missing, so they are checked before each
    // message.
    logger = FindService<Logger>();
    levelController = Scene::Find<LevelValuesSource>("LevelController");

    body = Get<Body>();
    solidCollider = Get<Collider>();
    triggerCollider = Object().Find<Collider>("Trigger");
    visual = Object().Find<MeshRenderer>("Visual");
    // These stay fixed for good, and later resizing replaces just the vertices, which must
    // therefore keep the same order of corners.
    visual->mesh.uv = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    visual->mesh.triangles = {0, 1, 2, 2, 3, 0};
    updateDropletVisualMesh(1, 1);
}

void Droplet::OnEnable()
{
    // A cached droplet lives more than once, so what was counted in its last life is cleared here.
    stationaryTime = 0;
    numAbsorbsUsed = 0;
    stretch = 1;
    Start(BeFresh());
}

/// Droplets are sprayed on top of each other, so at first they meet only the ground.
Routine Droplet::BeFresh()
{
    if (triggerCollider)
        triggerCollider->SetEnabled(false);
    Object().layer = collision::FreshWater;
    co_await Seconds(FreshSeconds);
    Object().layer = collision::Water;
    if (triggerCollider)
        triggerCollider->SetEnabled(true);
}

bool Droplet::isStationary() const
{
    const Vec2 velocity = body->Velocity();
    // The threshold is compared with the squared speed, which saves a root: a value of 0.25 would
    // mean a speed of 0.5.
    return glm::dot(velocity, velocity) < stationaryMaxThreshold;
}

void Droplet::OnUpdate()
{
    if (paused)
        return;
    // A larger pool dries more slowly. With a modifier of 1 and a count of 4, time passes at a
    // quarter of its rate. Moving again sets the clock back to zero.
    if (isStationary() || Object().Position().y < LostBelowY)
        stationaryTime += Time::Delta() / (pooledEvaporationModifier * static_cast<float>(PoolCount()));
    else
        stationaryTime = 0;

    // A negative time means that the droplet never evaporates.
    if (stationaryEvaporateTime >= 0 && stationaryTime > stationaryEvaporateTime)
        Evaporate();
    else
        ShapeVisual();
}

/// It is drawn out along its way, lies flat at rest and dwindles before it evaporates.
void Droplet::ShapeVisual()
{
    const Vec2 velocity = body->Velocity();
    const bool resting = isStationary();
    const float moving = glm::dot(velocity, velocity) < slowMaxThreshold ? slowMultiplier : fastMultiplier;
    const float amount = Clamp01(ReshapeRate * Time::Delta());
    stretch = Lerp(stretch, resting ? puddleMultiplier : moving, amount);

    SceneObject& shape = visual->Object();
    // A half turn leaves the stretched shape looking the same, so the angle takes the shorter way.
    // From 170 to 0 degrees it turns by 10, to 180, and not back by 170.
    const float turn = std::remainder((resting ? 0 : AngleOf(velocity)) - shape.LocalAngle(), 180.0F);
    shape.SetLocalAngle(shape.LocalAngle() + turn * amount);

    // With a time of 3 seconds it keeps its full size for 1.95 seconds, is down to half at about
    // 2.48 and reaches nothing at 3.
    const float left = stationaryEvaporateTime > 0 ? 1 - stationaryTime / stationaryEvaporateTime : 1;
    const float size = visualSize * Clamp01(left / DwindlingShare);
    // Width times height stays the same, so stretching never makes it look like more water.
    shape.SetScale({size * stretch, size / stretch, 1});
}

void Droplet::updateDropletVisualMesh(float width, float height)
{
    visual->mesh.vertices = {{width, height}, {-width, height}, {-width, -height}, {width, -height}};
}

void Droplet::Evaporate()
{
    // The message is queued first, while the droplet still has the number of its balloon and its
    // place.
    if (logger && levelController)
        logger->QueueMessage(WaterEvent_Evaporated(levelController->CurrentLevelValues(), dropletID,
                                                   balloonID, body->Position()));
    removeDroplet();
}

void Droplet::OnTriggerEnter(Collider& other)
{
    if (IsDropletReach(other)) {
        if (auto* droplet = other.Object().Parent()->Get<Droplet>())
            updatePooling(*droplet);
    } else if (auto* absorber = GetOnObjectOrParent<WaterAbsorber>(other.Object())) {
        // One entry is added per collider entered, so an absorber with several colliders can be
        // listed more than once.
        triggeringAbsorbers.emplace_back(absorber);
    }
}

void Droplet::OnTriggerExit(Collider& other)
{
    // Only leaving the head's area ends the membership. Drifting away from a fellow member changes
    // nothing.
    if (poolingDroplet && other.Object().Parent() == &poolingDroplet->Object())
        unpool();
    else if (!triggeringAbsorbers.empty() && !IsDropletReach(other))
        EraseOne(triggeringAbsorbers, GetOnObjectOrParent<WaterAbsorber>(other.Object()));
}

void Droplet::updatePooling(Droplet& other)
{
    // The pool it would give up: its own if it leads one, else the one it belongs to. A lone
    // droplet has none and joins any head with room.
    const Droplet* current = pooled.empty() ? poolingDroplet.Get() : this;
    if (&other == poolingDroplet || other.NumPooled() >= other.maxNumPooled ||
        preventPoolTrade(current, other))
        return;
    HandOverMembers();
    other.pool(*this);
}

bool Droplet::preventPoolTrade(const Droplet* current, const Droplet& candidate)
{
    // If the present head counts 3, the other must count at least 5. Without this lead, two
    // droplets that meet would keep taking each other over.
    return current && candidate.NumPooled() < current->NumPooled() + LeadWorthATrade;
}

/// The first member becomes the head of the others.
void Droplet::HandOverMembers()
{
    if (pooled.empty())
        return;
    Droplet& heir = *pooled.front();
    heir.unpool();
    // `pool` takes each one out of this list, which ends the loop. With members B, C and D, B
    // leaves first and then takes C and D.
    while (!pooled.empty())
        heir.pool(*pooled.front());
}

void Droplet::pool(Droplet& droplet)
{
    // Leaving the old pool first keeps a droplet from being in two at once.
    droplet.unpool();
    droplet.poolingDroplet = this;
    pooled.emplace_back(droplet);
    for (Droplet* member : pooled)
        member->updateVisualOffset();
    updateVisualOffset();
    // Members may overlap, or their solid bodies would push the pool apart.
    Physics::IgnoreCollision(*solidCollider, *droplet.solidCollider);
    if (NumPooled() > maxNumPooled)
        Log::Info("pool size: {} of {}", NumPooled(), maxNumPooled);
}

void Droplet::unpool()
{
    // Does nothing outside a pool, which lets the callers skip the check. The link is cleared
    // before the offsets are worked out, so this droplet gets that of a lone one.
    Droplet* head = std::exchange(poolingDroplet, nullptr);
    if (!head)
        return;
    EraseOne(head->pooled, this);
    for (Droplet* member : head->pooled)
        member->updateVisualOffset();
    updateVisualOffset();
    Physics::IgnoreCollision(*solidCollider, *head->solidCollider, false);
}

Vec3 Droplet::GetOffsetPosition() const
{
    float along = isometricDepth / 2;
    if (poolingDroplet) {
        const auto& members = poolingDroplet->pooled;
        // Members take turns on either side of the head, going outwards: steps of -1, 1, -2 and 2.
        // With a depth of 2 and a maximum of 8 a step is 0.25, so they lie at 0.75, 1.25, 0.5 and
        // 1.5 about the head's 1.
        const auto index = std::ranges::find(members, this, &Ref<Droplet>::Get) - members.begin();
        const auto steps = static_cast<float>(index / 2 + 1) * (index % 2 == 0 ? -1.0F : 1.0F);
        along += steps * isometricDepth / static_cast<float>(maxNumPooled);
    }
    return PoolSlant * along;
}

void Droplet::updateVisualOffset()
{
    const Vec3 target = GetOffsetPosition();
    const float seconds = glm::distance(visual->Object().LocalPosition(), target) * PoolMoveSecondsPerUnit;
    // The old move is stopped even when the visual is already in place, or it would carry it away
    // again.
    visualOffsetTweener.Kill();
    if (seconds > 0)
        visualOffsetTweener = Tween::MoveLocal(visual->Object(), target, seconds).With(Ease::InOutCubic);
}

void Droplet::NotifyAbsorbed(WaterAbsorber& absorber)
{
    // Lowered until the cooldown is over, so that one contact is not counted again at once.
    canAbsorbFlag = false;
    if (absorbEffect)
        absorbEffect.Instantiate([this](SceneObject& effect) {
            // The offset is added because in a pool the droplet is seen beside its body.
            effect.SetPosition(effect.Position() + Object().Position() + GetOffsetPosition());
        });

    if (logger && levelController) {
        const auto* trackObject = absorber.Get<TrackObject>();
        logger->QueueMessage(WaterEvent_Absorbed(levelController->CurrentLevelValues(), dropletID, balloonID,
                                                 trackObject ? trackObject->ObjectID() : -1,
                                                 body->Position()));
    }

    if (reflectOnAbsorb)
        ReflectOff(absorber.Object());
    Slow(absorber.Object());
    // With `numAbsorbs` at 3, the first two start the cooldown and the third starts the shrinking.
    if (++numAbsorbsUsed < numAbsorbs)
        Start(countdownAbsorb(), "countdownAbsorb");
    else
        Start(handleLastAbsorb(), "handleLastAbsorb");
}

/// A paused droplet must stay asleep.
void Droplet::ReflectOff(const SceneObject& absorber)
{
    if (body->IsAsleep())
        return;
    const Vec3 towards = absorber.Position() - Object().Position();
    // It bounces along the axis on which the absorber is further off. For one that is 3 to the
    // right and 1 up, a velocity of (8, -4) becomes (-6, -3).
    const int axis = std::abs(towards.y) > std::abs(towards.x) ? 1 : 0;
    Vec3 velocity = body->Velocity();
    if (towards[axis] != 0)
        velocity[axis] = -velocity[axis];
    body->SetVelocity(velocity * ReflectedShare);
}

void Droplet::Slow(SceneObject& absorber) const
{
    auto* slow = absorber.Get<Condition_Slow>();
    // An existing condition is set anew, so many droplets do not pile up slowness on one unit.
    if (!slow)
        slow = &absorber.Add<Condition_Slow>();
    slow->duration = slowDuration;
    slow->slowAmount = slowAmount;
}

Routine Droplet::countdownAbsorb()
{
    co_await Seconds(absorbCooldown);
    canAbsorbFlag = numAbsorbsUsed < numAbsorbs;
}

Routine Droplet::handleLastAbsorb()
{
    for (const float size : LastSizes) {
        updateDropletVisualMesh(size, size);
        // Each size is held for an equal part of the delay: 0.075 seconds for a delay of 0.15.
        co_await Seconds(destroyDelay / LastSizes.size());
    }
    removeDroplet();
}

void Droplet::checkTriggeringAbsorbers()
{
    // Goes through a copy, because an absorber that takes the droplet up may change the list.
    // Entries whose absorber is gone are passed over.
    for (WaterAbsorber* absorber : std::vector(triggeringAbsorbers))
        if (absorber)
            absorber->checkDropletAbsorb(*this);
}

void Droplet::LetGo()
{
    unpool();
    // Each call removes that member from this list, so the loop comes to an end.
    while (!pooled.empty())
        pooled.back()->unpool();
    // The list is emptied before anyone is told, so nothing they do can disturb the loop.
    for (WaterAbsorber* absorber : std::exchange(triggeringAbsorbers, {}))
        if (absorber)
            absorber->OnDropletDestroyed(*this);
}

void Droplet::removeDroplet()
{
    LetGo();
    StopRoutine("countdownAbsorb");
    StopRoutine("handleLastAbsorb");
    // The last absorb leaves the mesh shrunk, and a cached droplet would start its next life that
    // small.
    updateDropletVisualMesh(1, 1);
    if (Cache) {
        resetForCaching();
    } else {
        Log::Info("Removing droplet with no cache");
        Object().Destroy();
    }
}

void Droplet::resetForCaching()
{
    // A move still running would pull the visual off the centre after it is put back.
    visualOffsetTweener.Kill();
    visual->Object().SetLocalPosition(Vec3(0));
    Cache->addToCache(*this);
}

void Droplet_AOEStage::SetSourceBalloon(Balloon* balloon)
{
    sourceBalloon = balloon;
}

void Droplet_AOEStage::ResetDroplet()
{
    Droplet::ResetDroplet();
    // A timer left from before would end the new stage too early.
    StopRoutine("delayLeaveAOEStage");
    Start(delayLeaveAOEStage(), "delayLeaveAOEStage");
}

Routine Droplet_AOEStage::delayLeaveAOEStage()
{
    co_await Seconds(AOETime);
    inAOEStage = false;
    sourceBalloon = nullptr;
    // Absorbers entered during the stage will not cause another enter event, so they are asked now
    // that it is over.
    checkTriggeringAbsorbers();
}

void Droplet_AOEStage::OnTriggerEnter(Collider& other)
{
    Droplet::OnTriggerEnter(other);
    if (!inAOEStage || IsDropletReach(other))
        return;
    auto* unit = GetOnObjectOrParent<TrackObject>(other.Object());
    // A unit that already bears this balloon's number is skipped, so a spray of many droplets does
    // not count as many hits.
    if (unit && unit->DropletAOEBalloonID() != BalloonID() &&
        unit->Attr_character().team == Team::Combustible)
        unit->ProcessDropletAOE(*this);
}

void Droplet_AOEStage::resetForCaching()
{
    Droplet::resetForCaching();
    // Raised again for the next life, with the timer stopped so that it cannot lower the flag in
    // the cache.
    inAOEStage = true;
    StopRoutine("delayLeaveAOEStage");
}

} // namespace zelmo
