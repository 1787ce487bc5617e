/*
 * Builds one landscape scene: a stage with robots, tweens and particles in world space, and cards
 * of text and widgets on a canvas. BuildEngineSampler sets the screen and camera first, then adds
 * the stage, the title, the script samples and the form, whose sections follow the order of their
 * calls. The constants at the top tie the two spaces together, so that the cards leave the stage's
 * area free. The greeting popup is built before the sign-in fields because their handlers keep a
 * reference to it. After that, the scene runs on callbacks and looping tweens.
 */
#include "debug/scenes/EngineSampler.h"

#include "core/widgets/Widgets.h"
#include "engine/draw/Camera.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/draw/SpriteClips.h"
#include "engine/draw/TextRenderer.h"
#include "engine/input/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace zelmo {
namespace {

/// The camera shows one world unit as 100 canvas units.
constexpr float CameraSize = 3.6F;
constexpr float Margin = 32;
constexpr float HeaderHeight = 96;
constexpr float LeftWidth = 792;
// In canvas units. The backdrop's scale of 0.01 makes it 7.92 by 3.48 world units.
constexpr Vec2 StageSize{LeftWidth, 348};
// In world units, and it must follow the sizes above. The top edge is at 0.9 + 1.74 = 2.64, which
// is 0.96 below the top of the view at 3.6, just the 96 units of the header.
constexpr Vec2 StageCentre{-2.12F, 0.9F};
constexpr Color Amber = Color::Hex(0xFFC247);

/// Cheers in a shower of stars when it is tapped.
class CheeringRobot final : public Component {
public:
    explicit CheeringRobot(std::string colour) : colour(std::move(colour)) {}

private:
    static constexpr float CheerSeconds = 1.5F;

    // Needs a clip sheet with "_cheer" and "_idle" clips for the colour, and an emitter on a child
    // object. AddRobot supplies both.
    void OnPointerRelease() override
    {
        Get<SpriteClips>()->Play(colour + "_cheer");
        Object().GetInChildren<ParticleEmitter>()->Play();
        // Drops the return to idle that an earlier tap has left waiting. With taps at 0 and 1
        // seconds the robot goes idle at 2.5, while without this line the first tap would cut the
        // second cheer short at 1.5.
        CancelCalls();
        After(CheerSeconds, [this] { Get<SpriteClips>()->Play(colour + "_idle"); });
    }

    std::string colour;
};

// The colour picks the clips and names the object. The x is local to the stage, so the red robot
// at -2.8 stands at -2.12 - 2.8 = -4.92 in the world.
void AddRobot(SceneObject& stage, const std::string& colour, float x)
{
    SceneObject& robot = stage.AddChild("Robot_" + colour).At(x, -0.2F).SetScale(1.5F);
    robot.Add<SpriteClips>("maze/robots", colour + "_idle");
    robot.Add<Collider2D>().SetCircle(0.7F);
    robot.Add<CheeringRobot>(colour);
    const ParticleStyle stars{.sprite = CommonIcon("star"),
                              .burst = 24,
                              .speed = {1, 2},
                              .drag = 2,
                              .size = {0.1F, 0.22F},
                              .spin = {-200, 200},
                              .startColor = Amber};
    // Keeps the burst for a tap, where it would otherwise go off as the scene opens.
    robot.AddChild("Stars").Add<ParticleEmitter>(stars).playAutomatically = false;
}

// The icon's name serves as both sprite and object name. The emblem is returned so that the caller
// can attach a tween to it.
SceneObject& AddEmblem(SceneObject& stage, const std::string& icon, Color color, float y)
{
    SceneObject& emblem = stage.AddChild(icon).At(0.4F, y).SetScale(2);
    emblem.Add<SpriteRenderer>(CommonIcon(icon)).color = color;
    return emblem;
}

void AddStage(Scene& scene)
{
    SceneObject& stage = scene.Add("Stage").At(StageCentre.x, StageCentre.y);
    auto& backdrop = stage.AddChild("Backdrop").SetScale(0.01F).Add<Canvas>(StageSize);
    // The canvas has to stay in the world to sit behind the robots. As a screen overlay it would
    // not follow the stage's place and scale.
    backdrop.screenOverlay = false;
    backdrop.order = -1;
    backdrop.Object().Add<Image>(brand::Ink, Theme().margin);

    AddRobot(stage, "red", -2.8F);
    AddRobot(stage, "blue", -1.1F);
    stage.AddChild("Hint").At(-1.95F, -1.35F).Add<TextRenderer>("Tap a robot", 0.18F);

    // Slides from the 0.4 that AddEmblem sets to 1.7 and back, 1.2 seconds each way.
    Tween::MoveLocalX(AddEmblem(stage, "play", brand::Teal, 0.9F), 1.7F, 1.2F).With(Ease::InOutQuad).Yoyo();
    // A full turn ends at the angle it began with, and the linear ease keeps the speed even, so
    // the repeat shows no jerk.
    Tween::RotateBy(AddEmblem(stage, "settings", White, 0), -360, 4).With(Ease::Linear).Loops();
    Tween::Scale(AddEmblem(stage, "star", Amber, -0.9F), 3, 0.7F).Yoyo();

    // Thrown upwards at 4 to 5.2 under a pull of 5.6, a drop climbs about 1.4 to 2.4 units, so the
    // highest peak near 1.3 on the stage, below the backdrop's edge at 1.74. Prewarming shows a
    // full jet from the first frame.
    stage.AddChild("Fountain")
        .At(2.8F, -1.1F)
        .Add<ParticleEmitter>(ParticleStyle{.rate = 70,
                                            .life = {1.3F, 1.7F},
                                            .speed = {4, 5.2F},
                                            .spread = 13,
                                            .gravity = {0, -5.6F},
                                            .size = {0.06F, 0.16F},
                                            .startColor = brand::Teal,
                                            .endColor = White,
                                            .prewarm = true});
}

void AddScripts(SceneObject& canvas)
{
    // Six entries fill two rows of the three-column grid. A seventh would start a third row in a
    // card whose height is fixed at 220.
    constexpr std::pair<const char*, const char*> Greetings[] = {
        {"Latin", "Grüße, señor Ødegård"}, {"Cyrillic", "Добро пожаловать"}, {"Arabic", "أهلاً وسهلاً بكم"},
        {"Hebrew", "ברוכים הבאים"},        {"Hindi", "आपका स्वागत है"},        {"Chinese", "欢迎来玩游戏"}};

    SceneObject& card = AddCard(canvas, "Scripts");
    // The card's top is 32 + 220 = 252 units above the bottom of the screen and the stage's lower
    // edge is at 276, which leaves a gap of 24.
    UiRect::Of(card).Place(anchor::BottomLeft, Vec2(Margin), {LeftWidth, 220});
    card.Get<ColumnLayout>()->style.along = Packing::Centre;
    SceneObject& grid = AddGrid(card, "Grid", 3);
    for (const auto& [script, greeting] : Greetings) {
        SceneObject& cell = AddColumn(grid, script, LayoutStyle{.spacing = 4, .padding = Insets::All(14)});
        cell.Add<Image>(brand::Paper, Theme().radius);
        AddLabel(cell, "Name", script, {.role = TextRole::Caption});
        AddLabel(cell, "Greeting", "", {.role = TextRole::Heading}).text = greeting;
    }
}

void AddHeading(SceneObject& form, const std::string& heading)
{
    AddLabel(form, heading, heading, {.role = TextRole::Heading, .align = TextAlign::Left});
}

// The handlers keep references to the fields, the button and the popup, so these have to live as
// long as the form does. The popup must hold a text at "Panel/Text_Title".
void AddSignIn(SceneObject& form, SceneObject& popup)
{
    AddHeading(form, "Fields");
    TextField& name = AddTextField(form, "Field_Name", {.placeholder = "Name"});
    TextField& secret = AddTextField(form, "Field_Secret", {.placeholder = "Password", .masked = true});
    Button& eye = AddFieldButton(secret, "Button_Reveal", CommonIcon("eye"));
    // The icon follows the new state: the first press unmasks the text and changes "eye" to
    // "eye_off", and the next one reverses both.
    eye.OnClick.Add(secret, [&secret, &icon = *eye.Object().Find<Image>("Icon")] {
        secret.masked = !secret.masked;
        icon.sprite = CommonIcon(secret.masked ? "eye" : "eye_off");
    });

    Toggle& toggle = AddToggle(form, "Toggle_Enable", "Enable the button below");
    // Set before the handler below is attached, so the starting state does not run it.
    toggle.checked = true;
    Button& greet = AddButton(form, "Button_Greet", "Say hello");
    toggle.OnChanged.Add(greet, [&greet](bool checked) { greet.interactable = checked; });

    // Shared by the button and by Enter in the password field. The name is read when the handler
    // runs, so "Ana" gives "Hello, Ana!" and an empty field gives "Hello!".
    const auto sayHello = [&popup, &name] {
        popup.Find<Text>("Panel/Text_Title")->text =
            name.text.empty() ? "Hello!" : "Hello, " + name.text + "!";
        popup.SetActive(true);
        // The scale goes back to 0.8 first because the last opening left it at 1, and the tween
        // would then have nothing to show. OutBack swings a little past 1 before it settles.
        Tween::Scale(popup.Find("Panel")->SetScale(0.8F), 1, 0.25F).With(Ease::OutBack);
    };
    greet.OnClick.Add(popup, sayHello);
    secret.OnSubmit.Add(popup, sayHello);
}

void AddButtons(SceneObject& form)
{
    AddHeading(form, "Buttons");
    SceneObject& row = AddRow(form, "Kinds");
    AddButton(row, "Secondary", "Share", {.kind = ButtonKind::Secondary, .icon = CommonIcon("share")})
        .Box()
        .Grow();
    AddButton(row, "Danger", "Delete", {.kind = ButtonKind::Danger}).Box().Grow();
    AddButton(row, "Link", "Later", {.kind = ButtonKind::Link}).Box().Grow();

    ScrollView& strip = AddScrollView(form, "Icons", ScrollAxis::Horizontal);
    strip.Box().Sized(0, 68);
    // Goes through the names in the sheet itself, so an icon added there gets its button with no
    // change here.
    for (const std::string& icon : Sheet::Load("common/icons").SpriteNames())
        AddIconButton(strip.Content(), "Button_" + icon, CommonIcon(icon), {.kind = ButtonKind::Secondary});
}

void AddProgress(SceneObject& form)
{
    AddHeading(form, "Progress");
    SceneObject& row = AddRow(form, "Meters");
    AddSpinner(row, "Spinner");
    Image& dial = AddImage(row, "Dial", CommonIcon("ring"), Vec2(40));
    dial.color = brand::Teal;
    dial.fillFrom = FillFrom::Clockwise;
    Image& bar = AddProgressBar(row, "Bar");
    // The image is the fill, whose amount is animated below. Its parent is the part that takes up
    // the row's spare width.
    UiRect::Of(*bar.Object().Parent()).Grow();
    // The pointer is captured by value, since the loop variable is gone by the time the tween
    // runs. Both meters fill in 3 seconds and empty again, in step.
    for (Image* meter : {&dial, &bar})
        Tween::Between(*meter, 0, 1, 3, [meter](float amount) { meter->fillAmount = amount; }).Yoyo();

    AddLabel(
        form, "Text_Help",
        "Drag or use the wheel to scroll. Tab moves between the fields, Ctrl+V pastes and Enter submits.",
        {.role = TextRole::Caption, .align = TextAlign::Left});
}

// AddPopup hands back the card, but showing and hiding has to act on its parent, which is the
// whole popup. That parent is returned, switched off until a greeting opens it.
SceneObject& AddGreetingPopup(SceneObject& canvas)
{
    SceneObject& card = AddPopup(canvas, "Popup");
    SceneObject& popup = card.Parent()->SetActive(false);
    // Left empty here, as the greeting handler writes the title before it shows the popup.
    AddTitle(card, "");
    AddLabel(card, "Text_Body", "Nothing behind this card can be touched.");
    AddButton(card, "Button_Close", "Close").OnClick.Add(popup, [&popup] { popup.SetActive(false); });
    return popup;
}

} // namespace

void BuildEngineSampler(Scene& scene)
{
    Screen::SetOrientation(Orientation::Landscape);
    auto& camera = scene.Add("Camera").Add<Camera>();
    camera.orthographicSize = CameraSize;
    camera.clearColor = brand::Paper;
    AddStage(scene);

    SceneObject& canvas = AddCanvas(scene, Orientation::Landscape, Theme());
    AddTitle(canvas, "Engine sampler").Box().Place(anchor::TopLeft, {Margin, 0}, {0, HeaderHeight});
    AddScripts(canvas);

    SceneObject& card = AddCard(canvas, "Widgets");
    // The left inset is 792 + 32 + 24 = 848. The stage and the script card end at 824, so a gap of
    // 24 remains.
    UiRect::Of(card).Stretch({LeftWidth + Margin + 24, HeaderHeight, Margin, Margin});
    SceneObject& form = AddForm(card, "Form");
    UiRect::Of(*card.Find("Form")).Stretch(Insets::Sides(0, 8));
    AddSignIn(form, AddGreetingPopup(canvas));
    AddButtons(form);
    AddProgress(form);
}

} // namespace zelmo
