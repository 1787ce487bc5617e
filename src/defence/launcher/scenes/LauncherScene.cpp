/*
 * Builds the player's side of a level in three independent parts: the ground and walls, the
 * water's cache and drawing, and the launcher with its pump. `AddLauncher` creates the
 * `Contraption` first and fills in its sockets, templates and timings, then hands it or its object
 * to the helpers that hang the tower, claw, indicators and flick control on it. The pump comes
 * last, since the stage badge and the finger hint depend on whether there is one and of which
 * kind. The choices in `Options` are all applied here, while the scene is being built.
 */
#include "defence/launcher/scenes/LauncherScene.h"

#include "core/widgets/Theme.h"
#include "defence/Dimensions.h"
#include "defence/launcher/balloon/BalloonCollisionData.h"
#include "defence/launcher/contraption/BalloonStageBadge.h"
#include "defence/launcher/contraption/Contraption.h"
#include "defence/launcher/contraption/Controller_Contraption.h"
#include "defence/launcher/contraption/FlickIndicators.h"
#include "defence/launcher/pumps/Pump.h"
#include "defence/launcher/pumps/TutorialFingerOverlay.h"
#include "defence/launcher/scenes/BalloonTemplates.h"
#include "defence/launcher/scenes/LauncherParts.h"
#include "defence/launcher/scenes/WaterTemplates.h"
#include "defence/launcher/water/DropletCache.h"
#include "defence/launcher/water/WaterLayer.h"
#include "defence/level/Pauser.h"
#include "defence/level/scenes/Labels.h"
#include "engine/draw/Camera.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteClips.h"
#include "engine/draw/TextRenderer.h"
#include "engine/physics/Collider.h"

namespace zelmo::launcher {
namespace {

using namespace dimensions;

constexpr Color WaterColor = Color::Hex(0x2A9DF4, 0.92F);
constexpr Color FoamColor = Color::Hex(0xDDF5FF);

/// From the contraption's place.
constexpr Vec2 SpoutPlace{0.82F, 0};
// Straight below the spout, as both share their x. The launcher is placed by this point, so moving
// it shifts the whole tower and leaves the balloon's rest where it is.
constexpr Vec2 Socket{SpoutPlace.x, -7};
constexpr Vec2 FlickAreaSize{11, 12};

void AddWall(SceneObject& parent, std::string name, Rect box)
{
    SceneObject& wall = parent.AddChild(std::move(name)).SetPosition({box.Centre(), 0});
    wall.layer = collision::Ground;
    wall.Add<BoxCollider>(Vec3(box.Size(), ColliderDepth));
    wall.Add<BalloonCollisionData>();
}

// For parts whose place is known in the world. `At` measures from the parent instead, so the two
// are not interchangeable.
SceneObject& AddAt(SceneObject& parent, std::string name, Vec2 worldPlace)
{
    return parent.AddChild(std::move(name)).SetPosition({worldPlace, FlightZ});
}

/// The platform's front shows the balloons in stock and the special meter.
void AddTower(Contraption& contraption)
{
    SceneObject& object = contraption.Object();
    AddPicture(AddAt(object, "Trestle", PumpPlace), "trestle", sorting::Units, -2);
    AddPicture(object.AddChild("Boom").At(SpoutPlace.x, SpoutPlace.y), "boom", sorting::Units, -1);

    // `PumpPlace` is a point in the world, so the platform stays under the pump even if the
    // launcher's own origin is changed. The meter and the label are then measured from the
    // platform.
    SceneObject& platform = AddAt(object, "Platform", PumpPlace - Vec2(0.5F, 0));
    AddPicture(platform, "platform", sorting::Foreground, -1);
    AddMeter(platform.AddChild("SpecialMeter").At(0.7F, -1.1F), sorting::Foreground);
    auto& ammo = platform.AddChild("AmmoLabel").At(-3.5F, -1.1F).Add<TextRenderer>("", 1.1F);
    ammo.style.align = TextAlign::Left;
    ammo.sortingLayer = sorting::Foreground;
    // The label starts out empty. The contraption keeps this reference to it.
    contraption.ammoLabel = ammo;
}

// The claw's sprite lies between the others of the `Balloons` layer: it has order 1 and the spout
// 2, so the spout covers the top of the claw.
void AddClawOnTether(SceneObject& object)
{
    AddPicture(object.AddChild("Spout").At(SpoutPlace.x, SpoutPlace.y), "spout", sorting::Balloons, 2);
    object.AddChild("TetherAnchor").At(Socket.x, Socket.y);

    SceneObject& claw = object.AddChild("Claw").At(SpoutPlace.x, -2).AddChild("ClawSprite");
    auto& clawSprite = claw.Add<SpriteClips>(MachineSheet, "opening");
    clawSprite.sortingLayer = sorting::Balloons;
    clawSprite.order = 1;

    // The tether widens as it is stretched, so it is drawn as a haze of spray about the hose.
    SceneObject& tether = object.AddChild("TetherLine");
    tether.Add<LineRenderer>().color = White.WithAlpha(0.14F);
    SceneObject& hose = tether.AddChild("Hose");
    auto& line = hose.Add<LineRenderer>();
    // The hose has one fixed width from end to end, unlike the haze around it.
    line.sprite = Sprite::Load(MachineSheet, "hose");
    line.startWidth = line.endWidth = 0.45F;
    line.order = 1;
    hose.Add<TetherHose>();
}

// Both indicators sit on the socket, where the loaded balloon rests, so they stay with it if
// `Socket` is changed.
void AddIndicators(SceneObject& object)
{
    SceneObject& arrow = object.AddChild("TrajectoryArrow").At(Socket.x, Socket.y);
    AddPicture(arrow, "arrow", sorting::Units);
    arrow.Add<TrajectoryArrow>();

    SceneObject& lockout = object.AddChild("LockoutIndicator").At(Socket.x, Socket.y);
    auto& sprite = lockout.Add<SpriteClips>(MachineSheet, "red");
    sprite.sortingLayer = sorting::Effects;
    // Unseen until something gives it a colour, so a launcher that has just been built shows no
    // lockout.
    sprite.color = Transparent;
    lockout.Add<FlickIndicator_LockoutTimer>();
}

/// The balloon follows the finger. It flies when the finger lifts or the tether is at full stretch.
void AddFlickControl(Contraption& contraption, const Options& options)
{
    SceneObject& object = contraption.Object();
    // An area 11 wide and 12 high about the socket, so a drag can begin up to 5.5 to either side
    // of the balloon's rest and 6 above or below it.
    AddTouchArea(object, FlickPriority, Rect::Around(Socket, FlickAreaSize));
    contraption.retractDistance = TetherReach;

    // Either class is tuned through the base reference, so the automatic thrower gets the same
    // flick settings as the player.
    Controller_Contraption& control =
        options.autoThrower ? object.Add<AutoThrower>() : object.Add<Controller_Contraption>();
    // Holds for `AutoFill` alone, whose pump would otherwise go on stroking by itself after the
    // balloon is touched.
    control.touchStopsAutofill = options.pump == PumpKind::AutoFill;
    control.flickAttributes.bDragBalloon = true;
    control.flickAttributes.flick_TetherStrength = 20;
    control.flickAttributes.flick_LaunchStrength = 35;
    control.flickAttributes.retractVelocityThreshold = 8;
}

/// The loaded balloon's size, in the look of the targets' numbers.
void AddStageBadge(SceneObject& object)
{
    constexpr float TextSize = 1.5F;
    SceneObject& holder = object.AddChild("StageBadge");
    SceneObject& badge = holder.AddChild("Badge").At(0, 0, -0.1F);
    AddPicture(badge, "stage_badge", sorting::Labels);
    auto& number = badge.AddChild("Number").At(0, 0.06F).Add<TextRenderer>("", TextSize, brand::Ink);
    number.sortingLayer = sorting::Labels;
    number.order = 1;
    holder.Add<BalloonStageBadge>();
}

void AddPumpHint(SceneObject& pump, PumpHint hint)
{
    // The finger is a child of the pump but is placed in the world. It points at (27, 3), which is
    // where the button is: the pump's object stands at a height of 6 and the button 3 below it.
    SceneObject& finger = AddAt(pump, "FingerHint", PumpPlace + Vec2(0, PumpButtonHeight));
    finger.Add<SpriteClips>(MachineSheet, "finger").sortingLayer = sorting::Labels;
    // Any hint but `AfterSmallThrows` gets the timer, so the caller must sort out `None`
    // beforehand.
    if (hint == PumpHint::AfterSmallThrows)
        finger.Add<TutorialFingerOverlay_NumThrows>();
    else
        finger.Add<TutorialFingerOverlay_Timer>();
    finger.Add<Pauser>();
}

} // namespace

void AddGroundAndBounds(Scene& scene)
{
    constexpr float Reach = ViewHalfWidth + 10;
    constexpr float Thickness = 10;
    constexpr float Height = 200;

    SceneObject& bounds = scene.Add("Bounds");
    // The ground runs on below both side walls, so there is no gap in the corners for a balloon to
    // slip through.
    AddWall(bounds, "GroundCollider",
            {{-Reach - Thickness, GroundY - Thickness}, {Reach + Thickness, GroundY}});
    // `Height` is the y of the wall's top edge and not its length, which also depends on
    // `GroundY`.
    AddWall(bounds, "LeftBound", {{-Reach - Thickness, GroundY}, {-Reach, Height}});
    AddWall(bounds, "RightBound", {{Reach, GroundY}, {Reach + Thickness, Height}});
}

void AddWater(SceneObject& levelGlobals, Camera& mainCamera)
{
    auto& cache = levelGlobals.Add<DropletCache>();
    cache.dropletTemplate = WaterDroplet();
    cache.startingCacheSize = 100;

    constexpr std::uint32_t WaterMask = 1U << collision::Water;
    // The main camera stops drawing the droplets themselves. If it kept this bit, they would show
    // as separate blobs beneath the liquid.
    mainCamera.layerMask &= ~WaterMask;
    SceneObject& layer = mainCamera.Object().AddChild("WaterLayer");
    auto& camera = layer.AddChild("WaterCamera").Add<Camera>();
    camera.layerMask = WaterMask;
    // The target is shared: the water camera draws the droplets into it and the compositor's mesh
    // reads it back.
    camera.target = std::make_shared<RenderTarget>(WaterCompositor::Aspect, 0.5F);
    camera.Object().Add<WaterCamera>();

    auto& liquid = layer.AddChild("WaterCompositor").SetScale({-1, 1, 1}).Add<MeshRenderer>();
    liquid.sortingLayer = sorting::Water;
    liquid.target = camera.target;
    liquid.color = WaterColor;
    // Overlapping droplets add up in the target, and what passes the level is shown as one body of
    // liquid with a rim of foam.
    liquid.threshold = Threshold{.level = 0.36F, .rimWidth = 0.16F, .rimColor = FoamColor};
    liquid.Object().Add<WaterCompositor>();
}

Contraption& AddLauncher(SceneObject& parent, const Options& options)
{
    SceneObject& object = parent.AddChild("LiquidContraption");
    // Subtracting the socket brings the balloon to rest at `BalloonRest`: the object goes to
    // (14.68, 11), and the socket at (0.82, -7) from there is (15.5, 4). This comes before the
    // children, because those placed in the world would be carried off by a later move.
    object.SetPosition({BalloonRest - Socket, FlightZ + 1});

    auto& contraption = object.Add<Contraption>();
    contraption.socket_launch = Socket;
    contraption.balloon_template = RegularBalloon();
    // Without special balloons the template keeps its default value.
    if (options.specialBalloons)
        contraption.special_balloon_template = SpecialBalloon();
    contraption.specialMeterMax = 15;
    contraption.reloadCooldownFlick = 0.65F;
    contraption.reloadCooldownBurst = 2;
    contraption.ammoRechargeDuration = 1.4F;
    contraption.flickLockout = options.flickLockout;
    contraption.rewardLabelTemplate = PointsLabel();

    object.Add<AnimController_Contraption>();
    AddTower(contraption);
    AddClawOnTether(object);
    AddIndicators(object);
    AddFlickControl(contraption, options);
    object.Add<Pauser>();

    // The barrel still stands there as scenery, and `contraption.pump` stays unset, which also
    // leaves out the badge below.
    if (options.pump == PumpKind::None)
        AddPicture(AddAt(object, "Barrel", PumpPlace), "barrel", sorting::Units);
    else
        contraption.pump = AddPump(parent, options.pump, PumpPlace);
    if (contraption.pump)
        AddStageBadge(object);
    // This also guards the dereference below, as both of these kinds have had a pump added.
    const bool strokedByHand = options.pump == PumpKind::Staged || options.pump == PumpKind::StopRelease;
    if (strokedByHand && options.hint != PumpHint::None)
        AddPumpHint(contraption.pump->Object(), options.hint);
    return contraption;
}

} // namespace zelmo::launcher
