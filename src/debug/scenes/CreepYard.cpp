/*
 * Sets up creep spawners, a curved track with two balloons and three blast and movement actions on
 * a practice ground. BuildCreepYard makes the ground first, since everything else goes on the
 * layer that it returns, and ends with a row of buttons that run Spit, Erupt and March on that
 * layer. The spawners follow one another through the nesting of their groups. CurveRide drives the
 * balloons: each frame it sets the alpha of the TrackGroup, and the riders' tracks pass it on to
 * their handlers.
 */
#include "debug/scenes/CreepYard.h"

#include "core/widgets/Widgets.h"
#include "debug/scenes/LauncherYard.h"
#include "defence/Dimensions.h"
#include "defence/creeps/enemies/PufferSpit.h"
#include "defence/creeps/scenes/Battlefield.h"
#include "defence/creeps/scenes/UnitTemplates.h"
#include "defence/creeps/spawners/Spawner.h"
#include "defence/creeps/spawners/SpawnerController.h"
#include "defence/creeps/spawners/SpawningExplosion.h"
#include "defence/creeps/track/MovementController.h"
#include "defence/creeps/track/SegmentedTrackData.h"
#include "defence/creeps/track/Track.h"
#include "defence/creeps/track/TrackPoints.h"
#include "defence/launcher/scenes/LauncherScene.h"
#include "defence/launcher/scenes/WaterTemplates.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/SpriteClips.h"
#include "engine/scene/Time.h"

namespace zelmo {
namespace {

using namespace dimensions;

// Shared by the plant and the spit, so that the blast goes off where its target stands.
constexpr float PlantX = 8;
constexpr float BlastRadius = 4;

// Makes a group whose spawner brings out two creeps, both of which may be active at once. The
// controller that is returned gives access to the group, so that the next one can be hung beneath
// it.
template <class Controller>
Controller& AddPair(SceneObject& parent, std::string name, Template creep)
{
    SceneObject& group = parent.AddChild(std::move(name));
    auto& spawner = AddSpawner<Spawner_Capacity>(group);
    spawner.spawnType = std::move(creep);
    spawner.numSpawn = spawner.maxActive = 2;
    return group.Add<Controller>();
}

/// Two imps, then two infantry, and two Hanks when one of those has died. Fire dudes come by the clock.
void AddSpawners(SceneObject& layer)
{
    SceneObject& entrance = layer.AddChild("Entrance");
    entrance.Add<SegmentTrackSpawner>();
    // The order comes from the nesting: Soldiers is a child of Imps, and Hanks a child of
    // Soldiers. The controller of a group decides when the group below it has its turn, here after
    // one dead soldier.
    auto& imps = AddPair<SpawnerController_SpawnersFinished>(entrance, "Imps", units::Imp());
    auto& infantry = AddPair<SpawnerController_NumDead>(imps.Object(), "Soldiers", units::Infantry());
    infantry.numDead = 1;
    AddPair<SpawnerController>(infantry.Object(), "Hanks", units::Hank());

    auto& timed = AddSpawner<Spawner_Timed>(entrance);
    timed.spawnCharacter = units::FireDude();
    timed.spawnDelay = 5;
    timed.spawnLimit = 3;
}

/// Draws the curve of its object as a chain of chords, and swings the object's track group along it.
class CurveRide final : public Component {
    static constexpr int Chords = 32;
    // Only an average, because the alpha changes evenly while equal steps of it need not cover
    // equal distances on the curve.
    static constexpr float Speed = 12; ///< world units a second, on average

    void OnStart() override
    {
        const TrackPoints& curve = *Get<TrackPoints>();
        // Each chord starts where the one before it ended: the first runs from 0 to 1/32, the last
        // from 31/32 to exactly 1.
        for (float index = 0; index < Chords; ++index)
            AddChord(curve.GetPoint(index / Chords), curve.GetPoint((index + 1) / Chords));
        // The chords have to be in the segment list before Init, and the length of the track is
        // needed from the first update on.
        Get<SegmentedTrack>()->Init();
        for (Track* track : Object().GetAllInChildren<Track>())
            track->InitTrack(&Object());
    }

    void OnUpdate() override
    {
        // Counts in lengths of the track: at a speed of 12, a track 48 units long is crossed in 4
        // seconds.
        crossings += Speed * Time::Delta() / Get<SegmentedTrack>()->TrackLength();
        // Folds the growing count into a swing between 0 and 1: 0.25 stays 0.25, 1 is the far end,
        // 1.5 gives 0.5 on the way back, and 2 is the start again.
        Get<TrackGroup>()->SetTrackAlpha(1 - std::abs(std::fmod(crossings, 2.0F) - 1));
    }

    void AddChord(Vec3 start, Vec3 end)
    {
        SceneObject& chord = Object().AddChild("Chord");
        auto& segment = chord.Add<LinearTrackSegment>();
        auto& line = chord.Add<LineRenderer>();
        // The segment and the line get the same ends, so that what is drawn is what the track
        // follows.
        segment.startPointVector = line.start = start;
        segment.endPointVector = line.end = end;
        Get<SegmentedTrack>()->segments.emplace_back(segment);
    }

    float crossings = 0;
};

/// A balloon that keeps so far above the curve.
void AddRider(TrackPoints& curve, std::string name, float height)
{
    // Has to be a child of the curve's object, because CurveRide initializes the tracks that it
    // finds among its children.
    SceneObject& rider = curve.Object().AddChild(std::move(name));
    rider.Add<SpriteClips>("defence/balloon", "idle2").sortingLayer = sorting::Balloons;
    auto& track = rider.Add<Track_Position>();
    track.trackGroup = curve.Get<TrackGroup>();
    // Takes the place from the smooth curve and not from the chords, so a rider can leave the
    // drawn line slightly between two chord ends.
    track.OnPositionModify.Add(curve, [&curve, &rider, height](float, float alpha, float, float) {
        rider.SetPosition(curve.GetPoint(alpha) + Vec3(0, height, 0));
    });
}

void AddCurve(SceneObject& layer)
{
    SceneObject& object = layer.AddChild("Curve");
    auto& curve = object.Add<TrackPoints>();
    for (const Vec2 place : {Vec2(-28, 3), Vec2(-18, 9), Vec2(-6, 2), Vec2(6, 8)})
        curve.controlPoints.emplace_back(object.AddChild("Point").At(place.x, place.y).Add<TrackPoint>());
    object.Add<SegmentedTrack>();
    object.Add<TrackGroup>();
    object.Add<CurveRide>();
    // The riders come after the TrackGroup, which AddRider looks up on the curve's object.
    AddRider(curve, "UpperRider", 2);
    AddRider(curve, "LowerRider", -2);
}

void Spit(SceneObject& layer)
{
    auto& spit = layer.AddChild("Spit").At(PlantX, GroundY + 2).Add<PufferSpit>();
    spit.damage = 5;
    spit.teamsToAffect = {Team::Plantoid};
    launcher::AddBlast(spit, BlastRadius, DefenceSound::CS_Attack);
}

void Erupt(SceneObject& layer)
{
    SceneObject& object = layer.AddChild("Eruption").At(-15, GroundY + 2);
    AddSpawner<Spawner>(object);
    auto& eruption = object.Add<SpawningExplosion>();
    eruption.templateToSpawn = units::Charger();
    eruption.numberToSpawn = 2;
    eruption.maxSpawnOffset = 2;
    launcher::AddBlast(eruption, BlastRadius, DefenceSound::CC_NovaRelease);
}

/// A blocker that walks to the left until it meets a creep.
void March(SceneObject& layer)
{
    auto& wall = *PlaceOnTrack(layer, units::Blocker(), 0).Get<TrackObject>();
    // Direction and speed are set before the physics controller is given the track object to move.
    wall.SetAscending(false);
    wall.trackAttributes.speed = 5;
    wall.Object().Add<PhysicsController_Track>().Initialize(wall);
}

} // namespace

void BuildCreepYard(Scene& scene)
{
    SceneObject& layer = BuildPracticeGround(scene);
    launcher::AddLauncher(layer.AddChild("Tower").Add<Attribute_Tower>().Object());
    PlaceOnTrack(layer, units::LeafyPlant(), PlantX, 1);
    AddSpawners(layer);
    AddCurve(layer);

    SceneObject& row = AddRow(AddCanvas(scene, Orientation::Landscape, Theme().ForLandscape()), "Actions");
    UiRect::Of(row).Place(anchor::Top, {0, -16}, {0, 72});
    const auto addAction = [&](const char* label, void (*act)(SceneObject&)) {
        // The function pointer is copied into the handler, since the parameter is gone by the time
        // of a click. The objects are made inside a Scene::Build of their own, because
        // BuildCreepYard has returned long before.
        AddButton(row, fmt::format("Button_{}", label), label).OnClick.Add(layer, [&layer, act] {
            Scene::Build([&] { act(layer); });
        });
    };
    addAction("Spit", Spit);
    addAction("Erupt", Erupt);
    addAction("March", March);
}

} // namespace zelmo
