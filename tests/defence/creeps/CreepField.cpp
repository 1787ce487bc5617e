/*
 * Builds a small defence level in code and offers the helpers with which the creep tests act on
 * it. The constructor runs the level until it reaches gameplay, so a test can place units at once.
 * Place and Release add units to the gameplay layer, Soak and DropBalloonOn wet them, and PauseFor
 * lets time pass while the level is paused. The helpers advance the app's clock themselves, except
 * Soak, so their frames count towards a test's timing.
 */
#include "CreepField.h"

#include "core/widgets/ProgressBar_ThreeSlice.h"
#include "defence/creeps/spawners/SpawnerController.h"
#include "defence/creeps/track/Track.h"
#include "defence/creeps/track/TrackObstacleData.h"
#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/balloon/Projectile.h"
#include "defence/launcher/scenes/BalloonTemplates.h"
#include "defence/launcher/scenes/LauncherScene.h"
#include "defence/launcher/scenes/WaterTemplates.h"
#include "defence/launcher/water/Droplet.h"
#include "defence/level/buildings/CastleGates.h"
#include "defence/level/objectives/LevelController_Defense.h"
#include "defence/level/world/DFLayer.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider.h"

namespace zelmo {

namespace {

using namespace dimensions;

void BuildGates(SceneObject& gates)
{
    auto& attributes = gates.Add<Attribute_Character>();
    attributes.health_max = attributes.health_initial = 1000;
    gates.Add<Segmented_Track_Position>();
    gates.Add<CastleGates>();
    // As a trigger the box reports overlaps without pushing anything; the blocking is set up in
    // the obstacle data below.
    gates.Add<BoxCollider>(Vec3(2 * GatesHalfWidth, 10, 1)).isTrigger = true;
    auto& obstacle = gates.Add<TrackObstacleData>();
    obstacle.TeamsToBlock = {Team::Combustible};
    obstacle.SizesToBlock = {Size::Small, Size::Medium, Size::Large};
}

void BuildField(Scene& scene, const Template::Builder& addSpawners)
{
    auto& level = scene.Add("LevelController").Add<LevelController_Defense>();
    // The level looks these objects up by name, so the names must match the objects added further
    // down.
    level.castleGatesObjectName = "CastleGates";
    level.spawnerObjectName = "Spawners";
    level.progressBarObjectName = "ProgressBar";
    level.outroDelay = 1000;
    // A bar that never starts needs no sprites.
    scene.Add("GUICamera")
        .AddChild("HUD")
        .AddChild("ProgressBar")
        .Add<ProgressBar_ThreeSlice>()
        .SetEnabled(false);

    auto& camera = scene.Add("Camera").At(0, 0, CameraZ).Add<Camera>();
    camera.orthographicSize = CameraSize;
    camera.clearColor = Color::Hex(0xA9DCA0);
    SetUpDefencePhysics();
    launcher::AddGroundAndBounds(scene);
    launcher::AddWater(scene.Add("LevelGlobals"), camera);

    SceneObject& layer = scene.Add(GameplayLayerName);
    layer.Add<DFLayer>();
    AddTracks(layer);
    PlaceOnTrack(layer, {"CastleGates", BuildGates}, GatesX);

    SceneObject& spawners = layer.AddChild("Spawners");
    // This spawner is never done, which keeps the level from being won while a test runs.
    spawners.AddChild("NeverDone").Add<SpawnerController>();
    // The builder is null by default, and then no spawners are added.
    if (addSpawners)
        addSpawners(spawners);
}

} // namespace

CreepField::CreepField(const Template::Builder& addSpawners)
    : AppPhone([addSpawners](Scene& scene) { BuildField(scene, addSpawners); }, GameInfo::GAME_DFB)
{
    EXPECT_TRUE(UntilState(Level(), LevelController::States::Gameplay));
}

Character& CreepField::Place(const Template& unit, float x, int lane)
{
    SceneObject& object = PlaceOnTrack(Layer(), unit, x, lane);
    Step();
    // The character may sit on a child of the placed object, as with a template that wraps another
    // one. Release, in contrast, expects it on the root.
    return *object.GetInChildren<Character>();
}

Character& CreepField::Release(const Template& creep, float x, int lane)
{
    auto& character = *Layer().AddChild(creep).Get<Character>();
    // Init must come before the first frame, so that the unit starts out at the alpha that belongs
    // to x.
    character.Init({.initialAlphaValue = GroundAlphaAt(x), .bAscending = true, .lane = lane});
    Step();
    return character;
}

void CreepField::Soak(TrackObject& unit, int droplets)
{
    // One inactive droplet serves for all the calls, so it neither falls nor hits anything by
    // itself.
    SceneObject& droplet = launcher::WaterDroplet().Instantiate().SetActive(false);
    for (int count = 0; count < droplets; ++count)
        unit.Attr_character().handleAbsorbWater(1, *droplet.Get<Droplet>());
}

int CreepField::DropBalloonOn(const TrackObject& unit, int stage)
{
    const Vec3 above(unit.Object().Position().x, unit.GetBounds().max.y + 3, FlightZ);
    auto& balloon = *launcher::RegularBalloon().Instantiate(above).Get<Balloon>();
    // The balloon gets two frames to start before its stage data and volume are changed.
    Step(2);
    // With no chance to burst, the balloon survives being filled and breaks on impact instead.
    for (auto& data : balloon.balloonStageData)
        data.burstChance = 0;
    // One below the stage's maximum keeps the balloon within that stage.
    balloon.UpdateVolume(balloon.balloonStageData.at(stage).volumeMaximum - 1);
    balloon.Get<Projectile>()->LaunchProjectile({0, -1, 0}, 1000, 0);

    EXPECT_TRUE(Until([&] { return balloon.IsExploded(); }, 1s));
    // The burst needs a moment after the explosion to reach the unit. The balloon must still exist
    // afterwards, as its id is read last.
    Run(0.15s);
    return balloon.BalloonID();
}

void CreepField::TapWorld(Vec2 point)
{
    TapAt(Camera::Main()->WorldToScreen({point, 0}));
}

void CreepField::PauseFor(Duration duration)
{
    Level().Pause();
    Run(duration);
    Level().Unpause();
}

bool CreepField::UntilState(const StateMachineObject& unit, StateName state, Duration limit)
{
    // The Ref turns false once the unit is destroyed. Waiting for a state then fails at the limit
    // instead of reading a dead object.
    const Ref<const StateMachineObject> watched(unit);
    return Until([&] { return watched && watched->IsInState(state); }, limit);
}

} // namespace zelmo
