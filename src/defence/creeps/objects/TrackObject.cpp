/*
 * Places an object on its track, passes damage to its attributes and reports its life to the log.
 * OnCreate gives it an id and finds the level controller. Init copies the spawn data, joins the
 * spatial queries and sets up the track; a spawner calls it early, or else OnStart does. The
 * object's position is the sum of three parts: the place on the track, the shift of the lane and
 * the current shake. Health changes come back through handleHealthChanged, which queues the log
 * messages.
 */
#include "defence/creeps/objects/TrackObject.h"

#include "defence/creeps/objects/Conditions.h"
#include "defence/creeps/track/SegmentedTrackData.h"
#include "defence/creeps/track/SpatialQueryManager.h"
#include "defence/creeps/track/Track.h"
#include "defence/launcher/water/Droplet.h"
#include "defence/launcher/water/Explosion.h"
#include "defence/level/hud/ScoreLabel.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Time.h"
#include "telemetry/LocationLogTracker.h"
#include "telemetry/Logger.h"
#include "telemetry/messages/ObjectEvents.h"

namespace zelmo {

namespace {

constexpr Vec3 ImpactOffset{0.3F, 0, 0};
constexpr float SmallestLoggedMove = 0.01F;

constexpr float FrontLaneZ = -14;
/// Objects of one lane take turns through so many depths, so that they overlap in a steady order.
constexpr int DepthsPerLane = 46;
// 46 steps of 0.02 reach from 0 to 0.9, which stays below the distance of 1 between two lanes, so
// objects of neighbouring lanes never swap depth.
constexpr float DepthStep = 0.02F;

PerRun<int> nextObjectID;
PerRun<std::map<int, int>> objectsPlacedInLane;

} // namespace

SceneObject* TrackObject::SpawnAttributes::TrackDataObject()
{
    if (!trackDataObject)
        trackDataObject = Scene::Find(trackDataObjectPath);
    return trackDataObject;
}

// The held trackDataObject is left alone, so one that was set before Init stays in use. Init()
// passes the object's own attributes here, which just assigns each field to itself.
void TrackObject::SpawnAttributes::Copy(const SpawnAttributes& toCopy)
{
    trackDataObjectPath = toCopy.trackDataObjectPath;
    initialAlphaValue = toCopy.initialAlphaValue;
    bAscending = toCopy.bAscending;
    lane = toCopy.lane;
}

void TrackObject::TrackAttributes::InitTrack()
{
    track->InitTrack(spawnAttributes.TrackDataObject());
    track->SetTrackAlpha(spawnAttributes.initialAlphaValue);
}

void TrackObject::OnCreate()
{
    LayerObject::OnCreate();
    objectID = (*nextObjectID)++;
    debugLabel = Object().GetInChildren<DebugTextSink>();
    attr_character = Get<Attribute_Character>();

    levelController = Scene::Find<LevelController>("LevelController");
    // Without a controller the object still lives on: the score and log methods check the pointer
    // before they use it.
    if (!levelController) {
        Log::Error("No Level Controller found!");
        return;
    }
    levelController->NotifyVictory.Add(*this, &TrackObject::handleVictory);
    // The tracker sits on the level controller's object and is shared: the first track object that
    // finds none adds it.
    locLogTracker = levelController->Get<LocationLogTracker>();
    if (!locLogTracker)
        locLogTracker = levelController->Object().Add<LocationLogTracker>();
}

void TrackObject::OnStart()
{
    LayerObject::OnStart();
    logger = FindService<Logger>();
    if (!logger)
        Log::Warning("TrackObject:Start: No logger found!");
    if (!FindService<DebugService>())
        Log::Warning("No Debug Manager found!");

    attr_character->NotifyWaterUpdate.Add(*this, &TrackObject::handleWaterChanged);
    attr_character->NotifyWaterAbsorbed.Add(*this, &TrackObject::handleWaterAbsorbed);
    attr_character->NotifyHealthUpdate.Add(*this, &TrackObject::handleHealthChanged);
    positionLogCounter = positionLogTickTime;

    // A second Init would register the object again, send another created message and use up
    // another depth in the lane.
    if (!initialized)
        Init();
    // Must follow Init, which sets the lane, the track and zOffset that the offset is made from.
    // The object is then placed again at the same track position, now with its offset.
    calculatePerspectiveOffset();
    if (trackAttributes.track && trackAttributes.track->Data())
        SetTrackPosition(trackPosition);
}

void TrackObject::OnUpdate()
{
    LayerObject::OnUpdate();
    if (!paused)
        LogPosition();
}

void TrackObject::OnDestroy()
{
    LeaveQueries();
}

void TrackObject::Init()
{
    // Read before the other Init, which sets up the track and may move the object away from where
    // the scene put it.
    const float sceneX = Object().Position().x;
    Init(trackAttributes.spawnAttributes);

    Track* track = trackAttributes.track;
    if (!snapToTrack || !track || !track->Data())
        return;
    // The lane's shift is added to the track position later, so it is taken off before the lookup.
    // With a slope of 0.2 in x, lane 3 and a scene x of 5, the alpha is looked up at 4.4, and the
    // shift of 0.6 brings the object back to 5.
    const float laneShift = track->PerspectiveSlope().x * static_cast<float>(attr_character->lane);
    SetInitialTrackAlpha(track->Data()->AlphaAtX(sceneX - laneShift, 0));
    // The other Init has already set the track to the old alpha, so the new one has to be handed
    // on as well.
    track->SetTrackAlpha(trackAttributes.spawnAttributes.initialAlphaValue);
}

void TrackObject::Init(const SpawnAttributes& spawnData)
{
    trackAttributes.spawnAttributes.Copy(spawnData);
    attr_character->lane = spawnData.lane;

    // Fetched here as well as in OnStart, because a spawner calls Init before the start and the
    // created message below needs it.
    logger = FindService<Logger>();
    spatialQueryManager = SpatialQueryManager::Find();
    if (!spatialQueryManager)
        Log::Error("{}:TrackObject:Init: Unable to find SpatialQueryManager to register with.",
                   Object().name);
    JoinQueries();

    trackAttributes.track = Get<Segmented_Track_Position>();
    if (trackAttributes.track)
        trackAttributes.InitTrack();
    else
        Log::Error("{}:TrackObject:Init: Track mode requires a Segmented_Track_Position component.",
                   Object().name);

    // Sent after the track is set up, since the message carries the track alpha.
    SendCreatedMessage();
    // The count before this object picks the depth: the first in a lane gets 0, the third 0.04,
    // and the 47th starts again at 0.
    zOffset = DepthStep * static_cast<float>((*objectsPlacedInLane)[spawnData.lane]++ % DepthsPerLane);
    initialized = true;
}

LogList TrackObject::GetTypeInfo() const
{
    Log::Info("Virtual Version of GetTypeInfo Called");
    return {};
}

LogList TrackObject::DescribeAs(std::string_view objectType) const
{
    const LogTable description{{"objectType", objectType},
                               {"team", NameOf(attr_character->team)},
                               {"size", NameOf(attr_character->size)},
                               {"objectName", Object().name}};
    return {description};
}

void TrackObject::SetTrackPosition(Vec3 position)
{
    trackPosition = position;
    // The stored edge alphas belong to the old place and must not outlive the move.
    minEdge.reset();
    maxEdge.reset();
    Object().SetPosition(trackPosition + perspectiveOffset + shakeOffset);
}

float TrackObject::GetTrackAlpha() const
{
    return trackAttributes.track ? trackAttributes.track->TrackAlpha() : 0;
}

bool TrackObject::isInFrontOf(float alpha) const
{
    // An object at alpha 0.5 is in front of 0.3 when ascending and of 0.7 when descending. It is
    // not in front of its own alpha in either direction.
    return GetAscending() ? alpha < GetTrackAlpha() : GetTrackAlpha() < alpha;
}

/// `Get` walks all the creep's components, and bumps and hits ask for its bounds many times a frame. The one
/// that it found stays the first box collider until it is destroyed or doomed, since components are only
/// added after it and are never undoomed.
const BoxCollider* TrackObject::BoundsBox() const
{
    if (!boundsBox || boundsBox->IsDoomed())
        boundsBox = Get<BoxCollider>();
    return boundsBox;
}

Rect TrackObject::GetBounds() const
{
    // The box collider wins over the sprite. With neither, the result is a default Rect and a
    // warning.
    if (const auto* box = BoundsBox()) {
        const WorldBox bounds = box->Bounds();
        return {bounds.min, bounds.max};
    }
    if (const auto* sprite = Get<SpriteRenderer>())
        return sprite->Bounds();
    Log::Warning("getBounds called on: {} but no box collider or sprite found", Object().name);
    return {};
}

void TrackObject::calculatePerspectiveOffset()
{
    const auto lane = static_cast<float>(attr_character->lane);
    const Vec2 slope = trackAttributes.track ? trackAttributes.track->PerspectiveSlope() : Vec3(0);
    // The lane moves the object along the slope and sets its depth: lane 3 with a zOffset of 0.04
    // gives a z of -11.04. Without a track the slope is 0 and the depth alone remains.
    perspectiveOffset = Vec3(slope * lane, FrontLaneZ + lane - zOffset);
}

void TrackObject::ProcessHit(SceneObject&, float damage)
{
    attr_character->AddHealth(-damage);
    ImpactShake(shakeDuration, ImpactOffset);
}

void TrackObject::ProcessExplosion(Explosion& explosion)
{
    attr_character->AddHealth(-explosion.damage);
    ImpactShake(shakeDuration, ImpactOffset);
}

void TrackObject::ProcessDropletAOE(Droplet_AOEStage& droplet)
{
    // Stored before the damage, so that whatever the health change sets off can already ask for
    // this balloon's id.
    dropletAOEBalloonID = droplet.BalloonID();
    attr_character->AddHealth(-droplet.AOEDamage);
}

// The shake is laid over the object's place, so that it does not hold back one that is moving.
void TrackObject::ImpactShake(float duration, Vec3 offset)
{
    // Ends an earlier shake first, so that two tweens do not both write shakeOffset.
    shakeTweener.Finish();
    SetShakeOffset(offset);
    // The factor runs from 1 to 0, so the full offset set above fades out and leaves no shift
    // behind.
    shakeTweener =
        Tween::Between(*this, 1, 0, duration, [this, offset](float left) { SetShakeOffset(offset * left); });
    PlaySound(impactSound);
}

void TrackObject::SetShakeOffset(Vec3 offset)
{
    // Swaps the old shake for the new one and leaves the rest of the position alone. At x 10.3
    // with a shake of 0.3, a new shake of 0.15 gives 10.15, even if the object has moved in
    // between.
    Object().SetPosition(Object().Position() + offset - std::exchange(shakeOffset, offset));
}

Condition* TrackObject::ApplyCondition(const Template& condition)
{
    return copyComponent<Condition>(condition);
}

void TrackObject::CopyConditions(const Template& conditions)
{
    if (conditions)
        for (const Condition* condition : conditions.Prototype().GetAll<Condition>())
            copyComponent(*condition);
}

void TrackObject::EnableColliders(bool on)
{
    for (Collider* collider : Object().GetAllInChildren<Collider>())
        collider->SetEnabled(on);
}

void TrackObject::IncreaseScore(int points, LevelController::ScoreType reason)
{
    if (points <= 0)
        return;
    if (levelController)
        levelController->AddScore(points, reason);
    // The label appears even when there is no level controller to take the points.
    ShowScoreLabel(points);
}

void TrackObject::ShowScoreLabel(int points)
{
    if (!scoreLabelTemplate)
        return;
    SceneObject& label = scoreLabelTemplate.Instantiate(Object().Position(), Object().Angle());
    // As a child, the label moves along with the object.
    label.SetParent(&Object());
    label.Get<ScoreLabel>()->SetText(fmt::format("+ {}", points));
}

void TrackObject::AppendDebugText(std::string_view text, DebugService::DebugMode mode)
{
    if (debugLabel)
        debugLabel->AppendDebugText(text, mode);
}

bool TrackObject::DifferentTeamCompare(const TrackObject& a, const TrackObject& b)
{
    return a.attr_character->team != b.attr_character->team;
}

bool TrackObject::SameSizeSameTeamCompare(const TrackObject& a, const TrackObject& b)
{
    return !DifferentTeamCompare(a, b) && a.attr_character->size == b.attr_character->size;
}

bool TrackObject::DifferentTeamAndBiggerCompare(const TrackObject& a, const TrackObject& b)
{
    // Relies on Size being declared from small to large; reordering that enum would change the
    // result. A Medium a and a Large b of another team give true, equal sizes give false.
    return DifferentTeamCompare(a, b) && a.attr_character->size < b.attr_character->size;
}

void TrackObject::handleHealthChanged(Attribute_Basic&, float health, float healthDelta)
{
    // Queued before the destroyed message, so the log holds the final loss of health first.
    if (logger && levelController)
        logger->QueueMessage(
            ObjectEvent_HP(levelController->CurrentLevelValues(), objectID, healthDelta, health));
    if (health < 0)
        SendDestroyedMessage();
}

void TrackObject::handleWaterAbsorbed(int, Droplet&)
{
    PlaySound(waterAbsorbSound);
}

void TrackObject::SendCreatedMessage()
{
    if (!logger || !levelController) {
        Log::Warning("Trying to send the object created event for: {} but its logger is null", Object().name);
        return;
    }
    logger->QueueMessage(ObjectEvent_Created(levelController->CurrentLevelValues(), objectID,
                                             Object().Position(), GetTrackAlpha(), attr_character->Health(),
                                             GetTypeInfo()));
}

void TrackObject::SendDestroyedMessage()
{
    if (logger && levelController)
        logger->QueueMessage(ObjectEvent_Destroyed(levelController->CurrentLevelValues(), objectID,
                                                   Object().Position(), GetTrackAlpha()));
}

void TrackObject::LogPosition()
{
    positionLogCounter -= Time::Delta();
    if (positionLogCounter > 0)
        return;
    // Adding the period, not resetting to it, keeps the average rate steady: a counter at -0.05
    // with a period of 1 continues from 0.95.
    positionLogCounter += positionLogTickTime;
    const Vec3 position = Object().Position();
    // The distance is measured from the last logged place, not from the last check, so a slow
    // drift adds up until it passes the limit and is logged.
    if (locLogTracker && glm::distance(position, lastLoggedPosition) > SmallestLoggedMove) {
        locLogTracker->UpdateLocation(objectID, position);
        lastLoggedPosition = position;
    }
}

void TrackObject::JoinQueries()
{
    // Null when Init found no manager; Init has logged that error, and the object then goes on
    // without being registered.
    if (spatialQueryManager)
        spatialQueryManager->registerTrackObject(*this);
}

void TrackObject::LeaveQueries()
{
    if (spatialQueryManager)
        spatialQueryManager->unregisterTrackObject(this);
}

void TrackObject::PlaySound(SoundType type)
{
    if (type != SoundType::NONE)
        SoundManager_DF::Play(type);
}

} // namespace zelmo
