/*
 * Builds five debug scenes out of parts of the tower defence game. The workshop is a level loaded
 * from a file with extras added: BuildLevel has to run first, because the extras are attached to
 * the level controller, the gameplay layer and the HUD that are looked up afterwards. Events
 * connect the extras to the level, such as the score to the fill bar and the pause window to the
 * controller. The other scenes stand on their own: two try out a camera controller in front of
 * scenery, one lays out two menu maps, and one shows a cover.
 */
#include "debug/scenes/DrenchfordWorkshop.h"

#include "core/input/InputListener.h"
#include "core/widgets/CameraFader.h"
#include "core/widgets/ProgressBar_Meter.h"
#include "defence/Dimensions.h"
#include "defence/creeps/animation/AnimController.h"
#include "defence/creeps/scenes/UnitParts.h"
#include "defence/creeps/scenes/UnitTemplates.h"
#include "defence/launcher/controls/SmallControls.h"
#include "defence/level/buildings/CastleGates.h"
#include "defence/level/buttons/MenuButtons.h"
#include "defence/level/buttons/TextEntryBox.h"
#include "defence/level/cameras/FreeCameras.h"
#include "defence/level/hud/Displays.h"
#include "defence/level/hud/Meters.h"
#include "defence/level/hud/PauseWindow.h"
#include "defence/level/menus/LevelMaps.h"
#include "defence/level/menus/SceneLoaders.h"
#include "defence/level/objectives/UntimedLevels.h"
#include "defence/level/scenes/LevelBuilder.h"
#include "defence/level/scenes/Scenery.h"
#include "defence/level/world/GameplayScripts.h"
#include "engine/draw/Camera.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneLoader.h"

namespace zelmo {

namespace {

using namespace drenchford;

void AddSpawnScripts(SceneObject& layer)
{
    auto& inPlay = layer.AddChild("SpawnCreep").Add<Gameplay_SpawnCreep>();
    inPlay.creeps = {units::Infantry(), units::FireDude()};
    inPlay.spawnAttributes.bAscending = true;

    auto& always = layer.AddChild("SpawnOnTrack").Add<Gameplay_SpawnOnSegmentedTrack>();
    always.toSpawn = units::Imp();
    always.spawnAttributes.bAscending = true;
    always.spawnAttributes.lane = 2;
}

/// The gates' health shows above them, and the siege's beat makes it jump.
void AddCityGates(SceneObject& layer)
{
    SceneObject& gates = layer.AddChild("CityGates").At(4, dimensions::GroundY);
    gates.layer = collision::Unit;
    units::AddSprite(gates, "castle", "damaged fg").scale = Vec2(0.6F);
    gates.Add<Attribute_Basic>().health_initial = 50;
    gates.Add<BoxCollider>(Vec3(6, 12, dimensions::ColliderDepth)).isTrigger = true;
    gates.Add<Object_CityGates>();

    // The label starts empty; UI_Health gets the gates as its target and the words that go before
    // the value.
    SceneObject& label = Outlined(AddText(gates, "Health", {0, 8}, "", 1.2F)).Object();
    auto& health = label.Add<UI_Health>();
    health.target = gates;
    health.label_text = "health: ";
    // Every tick punches the label, whether or not the health has changed.
    gates.Add<Gameplay_Siege>().OnTick.Add(label, [&label] { Tween::PunchScale(label, Vec3(0.2F), 0.3F); });
}

void AddPauseWindow(SceneObject& gui, LevelController& level)
{
    // At a height of 222 the window is far above the rest of the HUD, whose pause button is at
    // 10.4, so it stays out of sight until it is moved.
    SceneObject& object =
        AddPanel(gui, "PauseWindow", "chalkboard", {0, 0}, {22, 8}).SetPosition({-1, 222, 0});
    AddButton(object, "ExitButton", "levels", {-6, 0});
    AddButton(object, "RestartButton", "restart", {0, 0});
    AddButton(object, "ContinueButton", "play_btn_up", {6, 0});
    // Added after its three buttons, so that they exist by then. The window only reports what was
    // chosen; pausing, restarting and leaving are done by the level controller.
    auto& window = object.Add<PauseWindow>();
    window.NotifyPaused.Add(level, &LevelController::Pause);
    window.NotifyUnpaused.Add(level, &LevelController::Unpause);
    window.NotifyRestart.Add(level, &LevelController::Restart);
    window.NotifyExit.Add(level, &LevelController::ReturnToLevelSelect);
}

void AddSpareMeters(SceneObject& hud, LevelController& level)
{
    SceneObject& row = hud.AddChild("StarMeter").At(-29, 12);
    auto& meter = row.Add<AnimController_StarMeter>();
    // The exchange hands out the current x and moves it on by 2.5, so the stars stand at 0, 2.5, 5
    // and so on, one for each entry of the meter.
    for (float x = 0; auto& star : meter.stars)
        star = AddClips(row.AddChild("Star").At(std::exchange(x, x + 2.5F), 0), "menus", "enabled");

    SceneObject& barObject = hud.AddChild("FillBar");
    // Both parts exist before UI_FillBar is added, and each is switched off before it gets its
    // AnimController.
    for (const char* part : {"background", "foreground"})
        AddClips(barObject.AddChild(part), "menus", {}).Object().SetActive(false).Add<AnimController>();
    auto& bar = barObject.Add<UI_FillBar>();
    // The bar follows the first number of the update, the score; the second is ignored.
    level.OnScoreUpdate.Add(bar, [&bar](int score, int) { bar.SetValue(static_cast<float>(score)); });
}

void AddField(SceneObject& parent, std::string name, float y, bool masked)
{
    // The name is copied here and moved only into the label, which is its last use.
    SceneObject& field = parent.AddChild(name).At(0, y);
    AddPicture(field, "Background", "TextBox", {0, 0}).Object().At(0, 0, 1);
    AddText(field, "Label", {0, 0}, std::move(name), BodySize).color = Ink.WithAlpha(0.6F);
    // This text is on the field's own object, beside the TextEntryBox, while the label is a child
    // with its own paler text.
    AddText(field, "", BodySize).color = Ink;
    MakeTouchable(field, MenuSprite("TextBox").Size());
    auto& entry = field.Add<TextEntryBox>();
    entry.replaceWithStars = masked;
    entry.keyboardType = masked ? KeyboardType::Password : KeyboardType::Email;
}

// Returns the content and not the panel, so that the widgets of a map go in front of its board:
// the panel is at depth 2, and the -2 of the content within it leads back to 0.
SceneObject& AddMap(SceneObject& maps, std::string name, float x)
{
    return AddPanel(maps, std::move(name), "chalkboard", {x, 0}, {56, 30})
        .At(x, 0, 2)
        .Add<LevelSelectMap>()
        .Object()
        .AddChild("Content")
        .At(0, 0, -2);
}

void ShowLoadingBar()
{
    const Template screen("LoadingScreen", [](SceneObject& object) {
        // The bar is in place before LoadingScreen is added. The load begins in this same
        // function, so the screen has its operation from the start.
        units::AddBar(object, "ProgressBar", 6);
        object.Add<LoadingScreen>().loadingOperation = SceneLoader::LoadInBackground(FirstLevelName);
    });
    screen.Instantiate();
}

} // namespace

void BuildDrenchfordWorkshop(Scene& scene)
{
    const auto file = LevelFile::Load("Workshop");
    // Nothing is added to the scene if the level file does not load.
    if (!file)
        return;
    BuildLevel(scene, *file);
    LevelController& level = *LevelController::Find();
    level.Object().Add<LevelController_Survival>();
    AddSpawnScripts(*Scene::Find(dimensions::GameplayLayerName));
    AddCityGates(*Scene::Find(dimensions::GameplayLayerName));

    SceneObject& hud = *Scene::Find("GUICamera/HUD");
    AddButton(hud, "PauseButton", "more", {29.3F, 10.4F});
    // The parent of the HUD is the GUI camera's object, so the window becomes a neighbour of the
    // HUD and not a part of it.
    AddPauseWindow(*hud.Parent(), level);
    AddSpareMeters(hud, level);
}

// The quad begins at the object's origin and extends to the right, centred on its height. Scaling
// x therefore keeps the left end in place, which the drag bar relies on: a strip of 40 at a scale
// of 0.5 covers 0 to 20.
MeshRenderer& AddStrip(SceneObject& object, Vec2 size, Color color)
{
    auto& strip = object.Add<MeshRenderer>();
    strip.mesh = Mesh::Quad({{0, -size.y / 2}, {size.x, size.y / 2}});
    strip.color = color;
    strip.sortingLayer = sorting::Labels;
    return strip;
}

/// A bar along the foot of the view. It shows its value, and keeps the touches on it from the camera.
void AddDragBar(SceneObject& camera)
{
    constexpr Vec2 BarSize{40, 2};
    constexpr float BarPriority = 50;
    // Half the length to the left, so that a strip that grows to the right from -20 to 20 is
    // centred in the view.
    SceneObject& bar =
        camera.AddChild("DragBar").SetLocalPosition({-BarSize.x / 2, -15, -dimensions::CameraZ});
    AddStrip(bar, BarSize, Color::Hex(0x1B2240));
    auto& area = bar.Add<BoxCollider>(Vec3(BarSize, 1));
    // The strip starts at the origin, so the box is moved by half its length to cover the same
    // area.
    area.centre = {BarSize.x / 2, 0, 0};
    area.isTrigger = true;
    bar.Add<InputListener>(BarPriority).inputCamera = camera.Get<Camera>();

    SceneObject& fill = bar.AddChild("Fill").SetLocalPosition({0, 0, -0.1F});
    // One unit less in height than the bar, which leaves an edge of half a unit above and below.
    AddStrip(fill, BarSize - Vec2(0, 1), Color::Hex(0x19B8A6));
    auto& dragBar = bar.Add<DragBar>();
    dragBar.OnAlphaUpdate.Add(dragBar, [&fill](float alpha, float) { fill.SetScale({alpha, 1, 1}); });
    // Has to follow the adding of the handler, so that the fill is scaled to the first value as
    // well.
    dragBar.SetAlpha(0.5F);
}

void BuildDragCameraYard(Scene& scene)
{
    SceneObject& camera = AddMainCamera(scene);
    camera.Add<InputListener>();
    auto& movement = camera.Add<Controller_CameraMovement>();
    movement.cameraBounds = {{-44, -18}, {32, 18}};
    movement.AutomaticMaxCameraSize = true;
    AddScenery(scene, "day");

    // A child of the camera, so that the controls keep their place in the view while it is dragged
    // about.
    SceneObject& controls = camera.AddChild("Controls").SetLocalPosition({0, 0, -dimensions::CameraZ});
    AddButton(controls, "ReturnToContraption", "back", {-28, 14}).Add<ReturnToContraption>();
    AddDragBar(camera);
}

void BuildZoomCameraYard(Scene& scene)
{
    auto& zoom = AddMainCamera(scene).Add<Controller_Camera>();
    zoom.maxSize = dimensions::CameraSize;
    zoom.debugTextMesh = Outlined(AddText(scene.Add("Size"), "", 1));
    AddScenery(scene, "evening");
}

void BuildDrenchfordMaps(Scene& scene)
{
    SceneObject& camera = AddMainCamera(scene);
    camera.Add<CameraFader>();
    auto& script = camera.Add<MenuScript>();
    SceneObject& maps = scene.Add("Maps");
    maps.Add<InputListener>();
    maps.Add<LevelSelectMapManager>();

    SceneObject& fields = AddMap(maps, "Fields", 0);
    AddField(fields, "Email", 3, false);
    AddField(fields, "Password", -3, true);

    // The maps are 56 wide, so a distance of 64 leaves a gap of 8 between them.
    SceneObject& buttons = AddMap(maps, "Buttons", 64);
    AddWideButton(buttons, "Achievements", "Achievements", {-10, 6}).Add<ButtonController_Achievements>();
    AddWideButton(buttons, "Friends", "Friends", {-10, 0}).Add<ButtonController_Facebook>();
    AddWideButton(buttons, "Scores", "Scores", {-10, -6}).Add<ButtonController_GameCenter>();
    // The fade is asked for through the state of the MenuScript, which shares the camera's object
    // with the CameraFader.
    AddWideButton(buttons, "FadeOut", "Fade out", {10, 3})
        .Get<SpriteButton>()
        ->OnPressed.Add(script, [&script] { script.GotoState(MenuScript::States::Dead); });
    AddWideButton(buttons, "Load", "Load", {10, -3})
        .Get<SpriteButton>()
        ->OnPressed.Add(script, ShowLoadingBar);
}

void BuildDrenchfordMenuCover(Scene& scene)
{
    AddMainCamera(scene).Add<TransitionToMenu>();
    AddCover(scene.Add("Covers").At(0, 0, -10), "BlackBG", 1);
}

} // namespace zelmo
