/*
 * Builds a practice level and a row of buttons that put one launcher or control at a time into it.
 * BuildPracticeGround makes the level and returns its gameplay layer, which other scenes can fill
 * in their own way. A StationPicker on that layer turns an entry of the Stations table into a
 * child object by way of its build function, and destroys the one before it. The grabber and
 * slingshot stations hang their balloon on a Restocker, which makes a new one when the old one is
 * gone.
 */
#include "debug/scenes/LauncherYard.h"

#include "core/widgets/Widgets.h"
#include "defence/Dimensions.h"
#include "defence/creeps/scenes/Battlefield.h"
#include "defence/creeps/scenes/UnitTemplates.h"
#include "defence/launcher/balloon/AnimController_Balloon.h"
#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/balloon/Projectile.h"
#include "defence/launcher/controls/Catapult.h"
#include "defence/launcher/controls/Controller_Grabber.h"
#include "defence/launcher/controls/Controller_Slingshot.h"
#include "defence/launcher/controls/SmallControls.h"
#include "defence/launcher/pumps/Pump.h"
#include "defence/launcher/scenes/BalloonTemplates.h"
#include "defence/launcher/scenes/LauncherParts.h"
#include "defence/launcher/scenes/WaterTemplates.h"
#include "defence/launcher/water/Rain.h"
#include "defence/level/LevelController.h"
#include "defence/level/world/DFLayer.h"
#include "engine/draw/Camera.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteClips.h"
#include "engine/physics/Collider.h"
#include "telemetry/LocationLogTracker.h"

namespace zelmo {
namespace {

using namespace dimensions;
using namespace launcher;

// Shared by the balloon stand, the sling's picture and the twirler, so that a balloon hangs right
// in its sling.
constexpr Vec3 Perch{15, -2, FlightZ};

/// Keeps a balloon on its object, which `addControl` makes playable.
class Restocker final : public Component {
public:
    explicit Restocker(Template::Builder addControl) : addControl(std::move(addControl)) {}

private:
    // The reference is empty at the start and again once the balloon has been destroyed, so one
    // check covers both the first balloon and its successors.
    void OnUpdate() override
    {
        if (!current)
            Scene::Build([this] {
                // The control is added after the balloon is complete, because the builders look up
                // its parts, such as Balloon and Projectile.
                current = Object().AddChild(RegularBalloon());
                addControl(*current);
            });
    }

    Template::Builder addControl;
    Ref<SceneObject> current;
};

// The stand is a child of the station, so destroying the station also ends the restocking.
void AddBalloonStand(SceneObject& station, Template::Builder addControl)
{
    station.AddChild("Stand").SetPosition(Perch).Add<Restocker>(std::move(addControl));
}

void BuildContraption(SceneObject& station)
{
    AddLauncher(station);
}

void BuildCatapult(SceneObject& station)
{
    SceneObject& object = station.AddChild("Catapult").At(13, GroundY, FlightZ + 1);
    AddPicture(object, "catapult", sorting::Units);
    auto& catapult = object.Add<Catapult>();
    catapult.balloon_template = RegularBalloon();
    catapult.socket_launch = {2, 7.5F};
    // The pump hangs on the station and not on the catapult, yet it still goes when the station is
    // destroyed.
    catapult.pump = AddPump(station, PumpKind::Plain, {PumpPlace.x, GroundY});
    // Centred on the launch socket, so the finger aims where the balloon sits and not at the
    // catapult's foot.
    AddTouchArea(object, FlickPriority, Rect::Around(catapult.socket_launch, {10, 10}));
    object.Add<Controller_Catapult>().dragAttributes.drag_DistanceThreshold = 25;
}

/// Gives the first thrown stages the names that the grabber asks for. A grab then fills the balloon until the
/// finger pulls it loose, though the balloon settles back into the stage of its volume at once.
void NameStagesForGrabbing(SceneObject& balloon)
{
    using Phases = Controller_Grabber::Stages;
    constexpr std::pair<std::string_view, StateName> Renames[] = {
        {"stage1", Phases::Attached}, {"stage2", Phases::Fill}, {"stage3", Phases::Free}};
    for (const auto& [stage, phase] : Renames) {
        for (Balloon::StageData& data : balloon.Get<Balloon>()->balloonStageData)
            if (data.name == stage) {
                // The clips below carry the same stage names, so both lists have to change
                // together or the stage and its animation would no longer match.
                data.name = phase.Text();
                // Rules out a chance burst in these stages, during which the finger may still be
                // filling the balloon.
                data.burstChance = 0;
            }
        for (auto& clips : balloon.Get<AnimController_Balloon>()->animationData)
            if (clips.name == stage)
                clips.name = phase.Text();
    }
}

void BuildGrabber(SceneObject& station)
{
    AddBalloonStand(station, [](SceneObject& balloon) {
        // Comes before the grabber is added, so the stages already have the names it asks for.
        NameStagesForGrabbing(balloon);
        balloon.layer = collision::Touch;
        // A trigger reports the finger without pushing other bodies away, so the sphere can be
        // wide and easy to hit.
        balloon.Add<SphereCollider>(4.0F).isTrigger = true;
        balloon.Add<Controller_Grabber>();
        balloon.Add<Controller_Fill>();
    });
}

void BuildSlingshot(SceneObject& station)
{
    // The picture stays outside the stand, so it remains while balloons come and go.
    AddPicture(station.AddChild("Sling").SetPosition(Perch), "sling", sorting::Units);
    AddBalloonStand(station, [](SceneObject& balloon) {
        auto& slingshot = balloon.Add<Controller_Slingshot>();
        // The slingshot drives the projectile on its own balloon, so a restocked balloon brings a
        // fresh pair.
        slingshot.projectile = balloon.Get<Projectile>();
        slingshot.maxPull = 9;
        slingshot.initialSpeed = 2500;
    });
}

// The object has a balloon's picture but no Balloon component, and no stand restocks it. Picking
// the station again brings a new one.
void BuildTwirl(SceneObject& station)
{
    SceneObject& object = station.AddChild("Twirler").SetPosition(Perch);
    object.Add<SpriteClips>("defence/balloon", "idle2").scale = Vec2(2);
    auto& twirl = object.Add<Controller_TouchTwirl>();
    twirl.initialSpeed = 40;
    twirl.gravityY = Gravity;
}

void BuildRain(SceneObject& station)
{
    station.AddChild(Cloud(FlickPriority)).At(8, 7, FlightZ);
    // Stands at x 8, straight below the cloud.
    PlaceOnTrack(station, units::LeafyPlant(), 8, 1);
    SceneObject& fountain = station.AddChild("Fountain").At(24, -6, FlightZ);
    AddSprayer(fountain);
    fountain.Add<RainMaker>();
    station.AddChild(WaterBomb()).At(-10, -6, FlightZ);
}

// A plain function pointer keeps the table constexpr and makes an entry cheap to copy into the
// callbacks, but a builder cannot capture anything. The name is also the button's caption.
struct Station {
    const char* name;
    void (*build)(SceneObject&);
};

// The order here is the order of the buttons, and the first entry is shown at the start.
constexpr Station Stations[] = {
    {"Contraption", BuildContraption}, {"Catapult", BuildCatapult}, {"Grabber", BuildGrabber},
    {"Slingshot", BuildSlingshot},     {"Twirl", BuildTwirl},       {"Rain", BuildRain},
};

/// Shows one station at a time, since most of the controls hear every finger.
class StationPicker final : public Component {
public:
    // A second press within 0.15 seconds cancels the station still waiting, so two quick presses
    // bring up just the later one. The reference may be empty at that point, hence the check
    // before destroying.
    void Show(const Station& station)
    {
        if (shown)
            shown->Destroy();
        // The next one comes when the last has given up its input priorities.
        CancelCalls();
        // The station is captured by value because the call runs after Show has returned.
        After(SwitchSeconds,
              [this, station] { shown = Object().AddChild(Template("Station", station.build)); });
    }

private:
    static constexpr float SwitchSeconds = 0.15F;

    void OnStart() override { Show(Stations[0]); }

    Ref<SceneObject> shown;
};

} // namespace

SceneObject& BuildPracticeGround(Scene& scene)
{
    SetUpDefencePhysics();
    SceneObject& level = scene.Add(LevelController::ObjectName);
    level.Add<LevelController>();
    level.Add<LocationLogTracker>();

    auto& camera = scene.Add("MainCamera").At(0, 0, CameraZ).Add<Camera>();
    camera.orthographicSize = CameraSize;
    camera.clearColor = Color::Hex(0xBDE8FF);
    // Takes the camera, so the camera has to be made and sized before this.
    AddWater(scene.Add("LevelGlobals"), camera);

    AddGroundAndBounds(scene);
    auto& grass = scene.Add("Grass").Add<MeshRenderer>();
    // Covers the full width of the view, from its lower edge up to the back lane.
    grass.mesh = Mesh::Quad({{-ViewHalfWidth, -CameraSize}, {ViewHalfWidth, BackLaneY}});
    grass.color = Color::Hex(0x6FBF4A);
    grass.sortingLayer = sorting::Ground;

    SceneObject& layer = scene.Add(GameplayLayerName);
    layer.Add<DFLayer>();
    AddTracks(layer);
    return layer;
}

void BuildLauncherYard(Scene& scene)
{
    SceneObject& layer = BuildPracticeGround(scene);
    auto& picker = layer.Add<StationPicker>();

    SceneObject& row = AddRow(AddCanvas(scene, Orientation::Landscape, Theme().ForLandscape()), "Stations");
    UiRect::Of(row).Place(anchor::Top, {0, -8}, {1260, 72});
    for (const Station& station : Stations)
        AddButton(row, fmt::format("Show{}", station.name), station.name)
            .OnClick.Add(picker, [&picker, station] { picker.Show(station); });
    // The creep enters at the left edge of the view. It joins the layer and not the station, so it
    // walks on when another station is picked.
    AddButton(row, "ReleaseCreep", "Creep", {.kind = ButtonKind::Secondary}).OnClick.Add(picker, [&layer] {
        Scene::Build([&layer] { PlaceOnTrack(layer, units::Infantry(), -ViewHalfWidth); });
    });
}

} // namespace zelmo
