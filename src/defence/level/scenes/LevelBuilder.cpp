/*
 * Turns a parsed level description into a live scene. The controller's object is made first but
 * stays bare until the world, the gates with their launcher, the pieces and the waves stand on one
 * gameplay layer, because the objective collects its flowers, targets, buckets or palms by
 * searching that layer. The goal and the GUI follow, and the GUI writes names and label templates
 * into the finished controller. DescribeGoal reuses the goal code outside a scene, just to read a
 * text.
 */
#include "defence/level/scenes/LevelBuilder.h"

#include "core/input/InputListener.h"
#include "defence/Dimensions.h"
#include "defence/creeps/enemies/Character_Puffer.h"
#include "defence/creeps/plants/Character_FlowerPlantoid.h"
#include "defence/creeps/plants/Character_PalmPlantoid.h"
#include "defence/creeps/scenes/Battlefield.h"
#include "defence/creeps/spawners/SpawnerController.h"
#include "defence/creeps/spawners/Spawner_Waves.h"
#include "defence/launcher/contraption/Contraption.h"
#include "defence/level/Pauser.h"
#include "defence/level/buildings/Buckets.h"
#include "defence/level/cameras/Controller_CameraTrack.h"
#include "defence/level/objectives/CountdownLevels.h"
#include "defence/level/objectives/LearnFillTarget.h"
#include "defence/level/objectives/LevelController_Defense.h"
#include "defence/level/objectives/Subobjective.h"
#include "defence/level/objectives/UntimedLevels.h"
#include "defence/level/scenes/BuildingTemplates.h"
#include "defence/level/scenes/LevelGui.h"
#include "defence/level/scenes/LevelIntro.h"
#include "defence/level/scenes/Scenery.h"
#include "defence/level/world/DFLayer.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider.h"

namespace zelmo::drenchford {

namespace {

using namespace dimensions;
using Objective = LevelFile::Objective;
using GoalKind = LevelFile::GoalKind;

/// Below all others: the camera gets the touches that nothing else wants.
constexpr float CameraPriority = -1000;
/// A lob counts from the height of the contraption's boom.
constexpr float LobHeight = 11;

// Gathers the parts below the layer as references. It sees just what has been added by the time of
// the call, so the pieces must be placed before the objective asks for them.
template <class Part>
std::vector<Ref<Part>> AllOf(const SceneObject& layer)
{
    const std::vector<Part*> parts = layer.GetAllInChildren<Part>();
    return {parts.begin(), parts.end()};
}

Camera& AddLevelCamera(Scene& scene)
{
    // The track's far end looks closer at where the creeps come from.
    constexpr Vec2 FarEnd{-20, -5};
    constexpr float FarEndSize = 13;
    constexpr float DragForWholeTrack = 40;
    constexpr float SecondsBeforeReturning = 0.3F;
    // The far end is an object with a place and a view size of its own, kept apart from the camera
    // that travels to it.
    SceneObject& farEnd = scene.Add("CameraTrack").AddChild("Point1").At(FarEnd.x, FarEnd.y, CameraZ);
    farEnd.Add<Camera_Target>().orthographicSize = FarEndSize;

    SceneObject& object = AddMainCamera(scene);
    object.Add<InputListener>(CameraPriority);
    auto& track = object.Add<Controller_CameraTrack>();
    track.input_distance = DragForWholeTrack;
    track.alpha_returnDelay = SecondsBeforeReturning;
    object.Add<Pauser>();
    // Clears bit 5, so that this camera leaves out the GUI's layer. The level's GUI camera has
    // that bit alone in its mask, so neither draws what belongs to the other.
    object.Get<Camera>()->layerMask &= ~(1U << GuiLayer);
    return *object.Get<Camera>();
}

// Places a piece by its kind and then changes only what the file asks for: a health or water of 0
// leaves the kind's own value. The object is returned so that BuildLevel can look for a plant on
// it.
SceneObject& AddPiece(SceneObject& layer, const LevelFile::Piece& piece)
{
    SceneObject& object = PlaceOnTrack(layer, piece.kind, piece.x, piece.lane);
    // A target is placed a second time, by hand. It keeps its x, rises by LaneStep for each lane,
    // and gets the depth lane - LaneCount, which runs from -LaneCount to -1 for the lanes that the
    // reader lets through.
    if (object.Get<LearnFillTarget>())
        object.At(piece.x, GroundY + LaneStep * static_cast<float>(piece.lane),
                  static_cast<float>(piece.lane - LaneCount));
    // The maximum and the starting health change together, so that a piece with a health of its
    // own begins with a full bar.
    if (auto* attributes = object.Get<Attribute_Basic>(); attributes && piece.health > 0)
        attributes->health_max = attributes->health_initial = piece.health;
    if (auto* attributes = object.Get<Attribute_Basic>(); attributes && piece.water > 0)
        attributes->waterMax = piece.water;
    // The spawn point is handed over as a track value, not as an x, hence the conversion. A
    // recruiting building at x = 4 gets the value that belongs to x = -1.
    if (auto* recruiter = object.Get<Spawner_Points>()) {
        constexpr float GuardPostAhead = 5;
        recruiter->spawnAttributes.initialAlphaValue = GroundAlphaAt(piece.x - GuardPostAhead);
    }
    return object;
}

// Makes one spawner for one kind of creep. It has a single wave that starts at 0, so each time
// offset counts from the start of the wave: times of 0, 2.5 and 4 give three entries with just
// those offsets.
void AddSpawner(SceneObject& object, const LevelFile::Release& release)
{
    auto& spawner = object.Add<Spawner_Waves>();
    spawner.spawnAttributes.bAscending = true;
    spawner.waveStartTimes = {0};
    spawner.typesInWave = {release.creep};
    for (const float time : release.times)
        spawner.waveDefinition.push_back({.timeOffset = time});
    // A puffer never reports its death, so its share of the bar would stay empty.
    spawner.countsOnProgressBar = !release.creep.Get<Character_Puffer>();
}

// Puts a spawner for each kind of creep and one controller for them all on the same object. The
// reader demands a leftAlive of 0 from the last wave, but an earlier wave may have 0 too and then
// also tracks all spawns.
void AddWave(SceneObject& object, const LevelFile::Wave& wave)
{
    for (const LevelFile::Release& release : wave.releases)
        AddSpawner(object, release);
    auto& controller = object.Add<SpawnerController_NumAlive>();
    controller.numAlive = wave.leftAlive;
    // The last wave waits for those that the earlier ones left alive too.
    controller.trackAllSpawns = wave.leftAlive == 0;
}

/// Each wave hangs below the one before, which is how it is handed on.
void AddWaves(SceneObject& layer, const std::vector<LevelFile::Wave>& waves)
{
    // The defence objective gets this same name as its spawnerObjectName, so the two must change
    // together. The holder is added even for a level without waves.
    SceneObject* holder = &layer.AddChild("Campfire");
    for (const LevelFile::Wave& wave : waves) {
        // Moving the holder down each time gives Campfire/Wave/Wave for two waves, not two
        // children side by side.
        holder = &holder->AddChild("Wave");
        AddWave(*holder, wave);
    }
}

// Adds a controller that runs for a set time and shows its progress. It returns the concrete type,
// so that the caller can fill that variant's own list in the same statement.
template <class Variant>
Variant& AddTimed(SceneObject& object, float seconds)
{
    auto& level = object.Add<Variant>();
    level.levelDuration = seconds;
    level.bShowProgressBar = true;
    return level;
}

using GrowthConditions = std::vector<LevelController_PlantoidGrowth::PlantoidGrowthCondition>;

// Adds one controller, chosen by the objective, and returns it by its base type. Growth, Defence
// and Prince get no duration here, which is why the reader asks for seconds only with the other
// five.
LevelController& AddObjective(SceneObject& object, const LevelFile& file, const SceneObject& layer,
                              GrowthConditions growth)
{
    switch (file.objective) {
    case Objective::Flowers:
        AddTimed<LevelController_Flowers>(object, file.seconds).flowers =
            AllOf<Character_FlowerPlantoid>(layer);
        break;
    case Objective::Targets:
        AddTimed<LevelController_LearnFill>(object, file.seconds).targets = AllOf<LearnFillTarget>(layer);
        break;
    case Objective::Buckets:
        AddTimed<LevelController_LeakyBucket>(object, file.seconds).buckets =
            AllOf<Building_LeakyBucket>(layer);
        break;
    case Objective::Palms:
        AddTimed<LevelController_PalmPlantoid>(object, file.seconds).plantoids =
            AllOf<Character_PalmPlantoid>(layer);
        break;
    case Objective::Growth:
        // BuildLevel collected these conditions while it placed the pieces. The other objectives
        // leave them unused.
        object.Add<LevelController_PlantoidGrowth>().growthConditions = std::move(growth);
        break;
    case Objective::Defence:
        object.Add<LevelController_Defense>().castleGatesObjectName = Gates().Name();
        object.Get<LevelController_Defense>()->spawnerObjectName = "Campfire";
        break;
    case Objective::Prince:
        object.Add<LevelController_FirePrince>();
        break;
    case Objective::Countdown:
        AddTimed<LevelController_Countdown>(object, file.seconds);
        break;
    }
    // The lookup by base type finds whichever variant was added above. A new objective needs a
    // case of its own, or there would be nothing here to dereference.
    return *object.Get<LevelController>();
}

// Copies what all objectives share. The first par time is the minimum and the second the maximum,
// and the star scores come in rising order because the reader refuses any other.
void Configure(LevelController& level, const LevelFile& file)
{
    constexpr float OutroSeconds = 2.5F;
    level.visibleName = file.title;
    level.levelID = file.id;
    level.nextLevel = file.next;
    level.outroDelay = OutroSeconds;
    level.minParTime = file.parTimes[0];
    level.maxParTime = file.parTimes[1];
    level.maxScoreAwardForTime = file.timeAward;
    level.star1Score = file.stars[0];
    level.star2Score = file.stars[1];
    level.star3Score = file.stars[2];
}

/// The sky above a dashed line.
SubobjectiveTriggerZone& AddLobZone(SceneObject& parent)
{
    constexpr Vec2 Size{50, 60};
    constexpr float DashStep = 2.5F;
    constexpr Color DashTint = Color::Hex(0x3060E0);
    constexpr float MiddleX = -16; ///< over the field, left of the contraption
    SceneObject& zone = parent.AddChild("LobZone").At(MiddleX, LobHeight);
    zone.layer = collision::Ground;
    // Raising the box by half its height puts its lower edge on the dashed line: it is 60 high and
    // centred 30 above the zone's origin at 11, so it reaches from 11 to 71.
    zone.Add<BoxCollider>(Vec3(Size, ColliderDepth), Vec3(0, Size.y / 2, 0)).isTrigger = true;
    // Runs from -25 in steps of 2.5 and leaves out the right edge, which makes 20 dashes with the
    // last at 22.5.
    for (float x = -Size.x / 2; x < Size.x / 2; x += DashStep) {
        SpriteRenderer& dash = AddPicture(zone, "Dash", "dash", {x, 0});
        dash.sortingLayer = sorting::Ground;
        dash.color = DashTint;
    }
    return zone.Add<SubobjectiveTriggerZone>();
}

// Adds a goal with a text key of its own. Lob and FewThrows do without this and keep the
// description that their types have.
template <class Kind>
Kind& AddDescribed(SceneObject& object, const char* description)
{
    auto& goal = object.Add<Kind>();
    goal.description = description;
    return goal;
}

// Adds one goal component. The amount means something else for each kind: a share for Lob, a count
// for FewThrows and PoolKills, where a fraction is cut off (2.9 becomes 2), and a time for Time.
// NoMiss, Flowers and Unharmed ignore it.
void AddGoal(SceneObject& object, const LevelFile::Goal& goal)
{
    switch (goal.kind) {
    case GoalKind::Lob:
        object.Add<Subobjective_BalloonPassthrough>().requiredPassthroughPerc = goal.amount;
        object.Get<Subobjective_BalloonPassthrough>()->triggerZone = AddLobZone(object);
        break;
    case GoalKind::NoMiss:
        AddDescribed<Subobjective_BalloonStrikes>(object, "DF_Goal_NoMiss");
        break;
    case GoalKind::FewThrows:
        object.Add<Subobjective_BalloonsThrown>().maxBalloons = static_cast<int>(goal.amount);
        break;
    case GoalKind::PoolKills:
        AddDescribed<Subobjective_DeathByWaterPool>(object, "DF_Goal_Pool").killsRequired =
            static_cast<int>(goal.amount);
        object.Get<Subobjective_DeathByWaterPool>()->descriptionTwo = "DF_Goal_Pool_End";
        break;
    case GoalKind::Flowers:
        AddDescribed<Subobjective_Flowers>(object, "DF_Goal_Flowers");
        break;
    case GoalKind::Time:
        AddDescribed<Subobjective_Time>(object, "DF_Goal_Time").targetTime = goal.amount;
        object.Get<Subobjective_Time>()->descriptionTwo = "DF_Goal_Time_End";
        break;
    case GoalKind::Unharmed:
        AddDescribed<Subobjective_Untouchable>(object, "DF_Goal_Unharmed").targetName = Gates().Name();
        break;
    }
    // Title and score are common to all kinds, so they are set once through the base type, after
    // the switch has added the component.
    object.Get<Subobjective>()->title = "DF_Goal_Title";
    object.Get<Subobjective>()->scoreAwarded = goal.points;
}

} // namespace

// Runs AddGoal on a sample template, so that the text comes from the same component that the level
// will use. The lambda may hold the goal by reference because the sample ends with this call.
std::string DescribeGoal(const LevelFile::Goal& goal)
{
    const Template sample(Subobjective::ObjectName, [&goal](SceneObject& object) { AddGoal(object, goal); });
    return sample.Get<Subobjective>()->GetDescription();
}

void BuildLevel(Scene& scene, const LevelFile& file)
{
    // The controller's object is the first, so that it starts first.
    SceneObject& controllerObject = scene.Add(LevelController::ObjectName);
    SetUpDefencePhysics();
    launcher::AddWater(scene.Add("LevelGlobals"), AddLevelCamera(scene));
    launcher::AddGroundAndBounds(scene);
    AddScenery(scene, file.light);

    SceneObject& layer = scene.Add(GameplayLayerName);
    layer.Add<DFLayer>();
    AddTracks(layer);
    // The gates must stand before the GUI is built, since their health bar looks them up by name
    // and subscribes to them at once.
    SceneObject& gates = PlaceOnTrack(layer, Gates(), GatesX);
    Contraption& contraption = launcher::AddLauncher(gates, file.launcher);
    GrowthConditions growth;
    // Only a character with a stage above 0 becomes a growth condition. A stage on a building is
    // ignored here, and so is a plant without one.
    for (const LevelFile::Piece& piece : file.pieces)
        if (auto* plant = AddPiece(layer, piece).Get<Character>(); plant && piece.stage > 0)
            growth.push_back({plant, piece.stage});
    AddWaves(layer, file.waves);

    LevelController& level = AddObjective(controllerObject, file, layer, std::move(growth));
    Configure(level, file);
    AddGoal(scene.Add(Subobjective::ObjectName), file.goal);

    SceneObject& gui = AddLevelGui(scene, level, file);
    AddIntro(scene, gui, file);
    if (file.flickHint)
        AddFlickHint(layer, level, contraption);
}

} // namespace zelmo::drenchford
