/*
 * Builds what lies over a level: the HUD, the pause screen, the buttons for the level's end and
 * the template of the completion screen. It all sits on the GUI's layer and is drawn by a second
 * camera over the picture of the world. AddLevelGui also tells the level controller the names of
 * these objects and which score labels to use, so a name changed here must change there as well.
 * The gates must already be in the scene when a defence level's HUD is built.
 */
#include "defence/level/scenes/LevelGui.h"

#include "core/text/Localizer.h"
#include "core/widgets/ProgressBar_ThreeSlice.h"
#include "defence/Dimensions.h"
#include "defence/creeps/objects/Attributes.h"
#include "defence/level/buttons/BackKeyButton.h"
#include "defence/level/buttons/LevelButtons.h"
#include "defence/level/cameras/FreeCameras.h"
#include "defence/level/hud/Displays.h"
#include "defence/level/hud/ScoreLabel.h"
#include "defence/level/menus/Controller_LevelComplete.h"
#include "defence/level/scenes/BuildingTemplates.h"
#include "engine/draw/Camera.h"
#include "engine/draw/MeshRenderer.h"

namespace zelmo::drenchford {

namespace {

constexpr float TopRow = 15.8F;
// The GUI camera stands this far behind GuiPlace and the HUD hangs this far in front of the
// camera, so the HUD ends up at GuiPlace itself.
constexpr float GuiDepth = -dimensions::CameraZ;
// Taken off a depth to bring something nearer to the camera.
constexpr float InFront = 5;
constexpr float BoardX = 3;

SceneObject& AddReadout(SceneObject& hud, std::string name, std::string_view icon, float x)
{
    SceneObject& pill = AddPanel(hud, std::move(name), "pill", {x, TopRow}, {9.6F, 3.2F});
    pill.Add<UI_Element>();
    SpriteRenderer& picture = AddPicture(pill, "Icon", icon, {-3, 0});
    // Divides by the picture's own height, so that all icons come out 2.2 high: a sprite 4.4 high
    // is scaled by 0.5.
    picture.scale = Vec2(2.2F / picture.sprite.Size().y);
    return pill;
}

// Lays two equal bars over each other. The fill is added after the dark track and so covers it,
// and the track shows where the fill is clipped away.
void AddGatesHealth(SceneObject& hud, float x)
{
    SceneObject& pill = AddReadout(hud, "GatesHealth", "icon_gates", x);
    constexpr Vec2 Place{1.3F, 0};
    constexpr Vec2 Scale{0.28F, 1};
    AddPicture(pill, "Track", "bar_centre", Place).color = Ink;
    pill.Find<SpriteRenderer>("Track")->scale = Scale;
    SpriteRenderer& fill = AddPicture(pill, "Fill", "bar_centre", Place);
    fill.scale = Scale;
    // The result is used without a test, so the gates must have been placed before this runs.
    // BuildLevel does so long before it adds the GUI.
    Scene::Find<Attribute_Basic>(Gates().Name())
        ->NotifyHealthUpdate.Add(fill, [&fill](Attribute_Basic& gates, float health, float) {
            // The share of health that is left: 30 of 120 clips the fill at 0.25. The clamp keeps
            // the value between 0 and 1.
            fill.clipBoundary = Clamp01(health / gates.health_max);
        });
}

// The bar is built in any case and merely switched off when it is not wanted, so its object exists
// under the same path in each level.
void AddProgressBar(SceneObject& hud, bool shown)
{
    constexpr float CapX = 9.75F;
    SceneObject& object = hud.AddChild("ProgressBar").At(0.8F, TopRow).SetActive(shown);
    AddPanel(object, "Plate", "pill", {0, 0}, {23, 3.2F});
    SceneObject& meter = AddPicture(object, "Meter", "bar_track", {0, 0}).Object();
    AddPicture(meter, "LeftCap", "bar_cap", {-CapX, 0});
    AddPicture(meter, "Center", "bar_centre", {0, 0});
    // The same cap as on the left, mirrored, at the same distance from the middle.
    AddPicture(meter, "RightCap", "bar_cap", {CapX, 0}).FlipX();
    object.AddChild("Indicators");
    const Template flame("WaveMarker", [](SceneObject& marker) { AddClips(marker, "menus", "inactive"); });
    object.Add<ProgressBar_ThreeSlice>().eventDefinitions = {{"spawn", flame}};
}

/// The switches come ahead of the pause button, so that they take effect before it hides them.
void AddPauseScreen(SceneObject& hud)
{
    // The cover comes forward by 5 and the buttons below by 10, so that it darkens the game but
    // not the buttons used during the pause.
    SceneObject& overlay = AddCover(hud, "PauseOverlay", 0.65F).At(0, 0, -InFront);
    AddCaption(overlay, "Paused", {0, 2.5F}, 4.5F, {50, 7});
    AddText(overlay, "LevelName", {0, -2.5F}, "", HeadingSize, {50, 4}).color = Gold;

    AddSettings(hud.AddChild("TopLeftAnchor").At(-29, 11, -2 * InFront), {0, 0});
    SceneObject& pause = AddButton(hud.AddChild("TopRightAnchor").At(29.3F, 15.4F, -2 * InFront),
                                   "PauseButton", "pause_btn_up", {0, 0});
    pause.Add<ButtonController_Pause>();
    pause.Add<BackKeyButton>();
    // The offsets are negative because the button sits at the right edge: restart slides out 5 to
    // the left and the level select 10.
    AddRollout(pause, "Restart", "restart", {-ButtonSpacing, 0}).Add<ButtonController_Restart>();
    AddRollout(pause, "LevelSelect", "levels", {-2 * ButtonSpacing, 0})
        .Add<ButtonController_ReturnToLevelSelect>();
}

void AddHud(SceneObject& gui, const LevelFile& file)
{
    constexpr Vec2 ValuePlace{1.2F, 0};
    constexpr float ValueSize = 1.8F;
    constexpr float SecondX = -16.3F;
    SceneObject& hud = gui.AddChild("HUD").At(0, 0, GuiDepth);
    AddText(AddReadout(hud, "Score", "icon_star", -26.5F), "Value", ValuePlace, "0", ValueSize)
        .Object()
        .Add<ScoreDisplay>();
    AddText(AddReadout(hud, "Timer", "icon_timer", SecondX), "Value", ValuePlace, "", ValueSize)
        .Object()
        .Add<TimerDisplay>();
    if (file.objective == LevelFile::Objective::Defence)
        AddGatesHealth(hud, SecondX);
    // Growth levels count stages instead of progress along a bar, so theirs stays hidden.
    // AddLevelGui makes the same distinction when it gives the controller the bar's path.
    AddProgressBar(hud, file.objective != LevelFile::Objective::Growth);
    // Has no panel behind it, so the outline must set it off from whatever the world shows there.
    Outlined(AddText(hud, "GlobalTextOverlay", {0, 7}, "", 4, {52, 10}));
    AddPauseScreen(hud);
}

void AddLevelEndButtons(SceneObject& gui)
{
    constexpr float Spacing = 7;
    SceneObject& row = gui.AddChild("LevelCompleteRollout")
                           .At(BoardX, -14.6F, GuiDepth - InFront)
                           .SetActive(false)
                           .SetScale(1.15F);
    row.Add<ButtonController_Rollout>().startRolledOut = true;
    // The row is only the owner from which the three buttons roll out. Its own button has no size
    // and is disabled, so it takes no touches.
    MakeTouchable(row, {0, 0}).SetEnabled(false);
    AddRollout(row, "LevelSelect", "levels", {-Spacing, 0}).Add<ButtonController_ReturnToLevelSelect>();
    AddRollout(row, "Restart", "restart", {0, 0}).Add<ButtonController_Restart>();
    AddRollout(row, "Continue", "lc_nextlevel_btn", {Spacing, 0}).Add<ButtonController_Continue>();
}

// Builds the beaker from the marks of the completion controller. The first mark is the height at
// which the water begins, and each later one is the height of a star.
void AddBeaker(SceneObject& board)
{
    const auto& marks = Controller_LevelComplete::BeakerMarks;
    SceneObject& beaker = board.AddChild("BeakerAndStars").At(-11.5F, -3).SetScale(2);
    auto& water = beaker.AddChild("Fill").At(0, marks.front()).Add<MeshRenderer>();
    water.sprite = MenuSprite("beaker_water");
    // The water is a mesh and not a picture, so it copies the sorting layer of its surface to be
    // ordered with the other parts.
    water.sortingLayer =
        AddPicture(beaker, "BeakerFillCap", "beaker_surface", {0, marks.front()}).sortingLayer;
    // Added after the water, so that the glass is drawn in front of it.
    AddPicture(beaker, "Glass", "beaker", {0, -0.25F});
    // Starts at 1 to pass over the water's own mark, which also makes the numbers fit: Star1 sits
    // at marks[1]. Each star begins hidden, over a mark at the same place that stays visible.
    for (std::size_t star = 1; star < marks.size(); ++star) {
        const Vec2 place{3.7F, marks[star]};
        AddPicture(beaker, "Tick", "beaker_tick", {1.8F, place.y});
        AddPicture(beaker, "StarMark", "LC_beaker_starmark", place);
        AddPicture(beaker, fmt::format("Star{}", star), "LC_beaker_star", place).Object().SetActive(false);
    }
}

// Puts the beaker on the left and the time and score on the right. The level's name, the result,
// the times and the score start as empty texts, and the objects' names are the handles by which
// they can be found.
void AddEndBoard(SceneObject& chalkboards)
{
    constexpr float ColumnX = 8;
    SceneObject& board =
        AddPanel(chalkboards, "LevelEndChalkboard", "chalkboard", {BoardX, 2.6F}, {40, 27.5F});
    AddText(board, "LevelName", {0, 10.4F}, "", 1.9F, {34, 2.8F});
    AddText(board, "CompleteText", {0, 7.2F}, "", 3, {34, 4});
    AddBeaker(board);

    SceneObject& timer = AddPicture(board, "Timer", "LC_timer_success", {2, 2.4F}).Object();
    AddText(timer, "TimeText", {4.4F, 0}, "", 2);
    TextRenderer& bestCaption = AddCaption(timer, "DF_Best", {0, -2.6F}, 1.4F, {4.4F, 2});
    bestCaption.color = Gold;
    // AddCaption takes no name for its object, so the name is set afterwards.
    bestCaption.Object().name = "BestCaption";
    AddText(timer, "BestTimeText", {4.4F, -2.6F}, "", 1.4F).color = Gold;
    AddPicture(board, "Hat", "LC_hat_fail", {13.6F, 1.6F});

    SceneObject& score = AddPanel(board, "ScoreBox", "pill", {ColumnX, -4.2F}, {16, 4.4F});
    AddPicture(score, "Icon", "icon_star", {-5.6F, 0});
    AddText(score, "ScoreText", {1, 0}, "", 2.8F);
    board.AddChild("EmptyBox").At(ColumnX, -9).AddChild("ScoreLabelRoot");
}

// The lambda keeps the bare pointer, so the key must outlive the template. String literals do; the
// buffer of a temporary string would not.
Template NoteLabel(const char* textKey)
{
    return {textKey, [textKey](SceneObject& label) {
                AddText(label, Localizer::LocalizeText(textKey), 1.4F, {18, 4});
            }};
}

// Makes a row with a caption on the left and golden points on the right. The label's height is 0,
// where the floating PointsLabel has 8. As with NoteLabel, the key must be a literal or live as
// long.
Template BucketLabel(const char* textKey)
{
    const auto build = [textKey](SceneObject& object) {
        AddCaption(object, textKey, {-2.6F, -0.4F}, BodySize, {11.5F, 2.2F});
        SceneObject& points = AddText(object, "Points", {6, -0.4F}, "", 1.8F).Object();
        points.Get<TextRenderer>()->color = Gold;
        auto& label = points.Add<ScoreLabel>();
        label.duration = 0.8F;
        label.height = 0;
    };
    return {textKey, build};
}

void BuildLevelComplete(SceneObject& object)
{
    // The screen is made from a template and not below the GUI's object, so it sets the layer and
    // the place itself. On another layer the GUI camera would not draw it.
    object.layer = GuiLayer;
    object.SetPosition(GuiPlace);
    AddCover(object, "Cover", 0.55F);
    AddEndBoard(object.AddChild("Chalkboards"));
    AddProfessor(object, {-23.5F, -11}, "talk");

    auto& screen = object.Add<Controller_LevelComplete>();
    screen.tetherPositions = {0};
    screen.chalkboardDragFriction = 0.8F;
    screen.CompleteLabelColor = Color::Hex(0xA5EC84);
    screen.FailLabelColor = Color::Hex(0xFF9D94);
    screen.DataLabel_Uploading = NoteLabel("DF_Uploading");
    screen.DataLabel_LoginRequest = NoteLabel("DF_LoginRequest");
}

} // namespace

// Adds the GUI's camera with all that hangs below it, then fills in the controller. The controller
// must therefore exist already, and its GUICameraName becomes the name of the root.
SceneObject& AddLevelGui(Scene& scene, LevelController& level, const LevelFile& file)
{
    SceneObject& gui = scene.Add(level.GUICameraName).SetPosition(GuiPlace - Vec3(0, 0, GuiDepth));
    gui.layer = GuiLayer;
    auto& camera = gui.Add<Camera>();
    camera.orthographicSize = dimensions::CameraSize;
    camera.layerMask = 1U << GuiLayer;
    // Drawn after the world's camera and without a clear colour, so that the world's picture stays
    // visible beneath the HUD.
    camera.order = 1;
    camera.clearColor.reset();
    gui.Add<Controller_CameraGUI>().scaleOrtho = true;
    AddHud(gui, file);
    AddLevelEndButtons(gui);

    // The path repeats the names given to the objects above, and its first part must agree with
    // GUICameraName.
    if (file.objective != LevelFile::Objective::Growth)
        level.progressBarObjectName = "GUICamera/HUD/ProgressBar";
    level.globalTextOverlayObjectName = "GlobalTextOverlay";
    level.levelCompleteTemplate = {"LevelComplete", BuildLevelComplete};
    if (!file.waves.empty())
        level.ScoreLabelUnits = BucketLabel("DF_Score_Creeps");
    // Compares only the end of a kind's name, with upper and lower case kept apart, so a name with
    // something in front of the word matches too. This is why the score bucket is asked for by its
    // full word: Bucket alone would fit other kinds.
    const auto hasA = [&file](const char* name) {
        return std::ranges::any_of(file.pieces,
                                   [name](const auto& piece) { return piece.kind.Name().ends_with(name); });
    };
    if (hasA("Tower") || hasA("Can") || hasA("Barracks") || hasA("Campfire"))
        level.ScoreLabelBldg = BucketLabel("DF_Score_Buildings");
    if (hasA("Flower"))
        level.ScoreLabelBonus = BucketLabel("DF_Score_Flowers");
    if (hasA("ScoreBucket"))
        level.ScoreLabelMisc = BucketLabel("DF_Score_Bucket");
    // These four rows are set for each level, while those above depend on its waves and pieces.
    level.ScoreLabelSubobjective = BucketLabel("DF_Goal_Title");
    level.ScoreLabelContraption = BucketLabel("DF_Score_Gates");
    level.ScoreLabelBalloon = BucketLabel("DF_Score_Balloons");
    level.ScoreLabelTime = BucketLabel("DF_Score_Time");
    return gui;
}

} // namespace zelmo::drenchford
