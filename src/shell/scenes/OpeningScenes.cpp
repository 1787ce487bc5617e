/// The scenes on the way to the front end, and between it and the games.

#include "server/AutoAuthenticator.h"
#include "shell/common/Feedback.h"
#include "shell/opening/Controller_GameTips.h"
#include "shell/opening/Controller_IntroVertical.h"
#include "shell/opening/Controller_Rotate.h"
#include "shell/opening/Controller_SplashScreen.h"
#include "shell/opening/LightsPuzzle.h"
#include "shell/scenes/GamePieces.h"
#include "shell/scenes/ShellScenes.h"

namespace zelmo::shell {
namespace {

using Intro = Controller_IntroVertical;

// The buttons docked at the bottom are 48 high with an inset of 20, so they reach up to 68. Ending
// the scrolling part at 84 leaves 16 between it and them.
constexpr float BottomBarHeight = 84;

/// One dot for each page, with the current one drawn out.
void AddPageDots(SceneObject& page, int current, int count)
{
    // One number serves as the dots' height, their corner radius and the gap between them. Four
    // pages need three dots of 8, one of 24 and three gaps of 8, which is 72 of the row's 120. Up
    // to seven dots fit.
    constexpr float Dot = 8;
    SceneObject& row = AddRow(page, "Dots", LayoutStyle{.spacing = Dot, .along = Packing::Centre});
    UiRect::Of(row).Place(anchor::Top, {0, -26}, {120, Dot});
    for (int index = 0; index < count; ++index)
        AddBox(row, "Dot")
            .Sized(index == current ? 3 * Dot : Dot, Dot)
            .Object()
            .Add<Image>(brand::Indigo.WithAlpha(index == current ? 1 : 0.25F), Dot);
}

// Returns the scrolling column and not the page, so that callers just add content. The page itself
// starts hidden. A caller that needs it, to dock something outside the scrolling part, gets it
// back with ViewOf.
SceneObject& AddPage(SceneObject& canvas, std::string name, int index, int count)
{
    SceneObject& page = MakeView(canvas.AddChild(std::move(name)));
    // The dots belong to the page and not to its column, so they stay in place while the content
    // scrolls.
    AddPageDots(page, index, count);
    return Centred(AddScrollWindow(page, BottomBarHeight));
}

SceneObject& AddIntroPage(SceneObject& canvas, int number, std::string_view art)
{
    // Pages count from 0 up to and including `maxPanels`, hence one more dot than that. The same
    // number picks the texts: page 2 shows "Intro_Title_2" and "Intro_Text_2".
    SceneObject& content = AddPage(canvas, fmt::format("Panel_{}", number), number, Intro::maxPanels + 1);
    // Empty art leaves the picture out, which makes room for the puzzle. The last page gets a
    // lower picture because it also has to hold the store icons and the account links.
    if (!art.empty())
        AddIllustration(content, art, number == Intro::maxPanels ? 150 : 200);
    AddTitle(content, fmt::format("Intro_Title_{}", number));
    AddParagraph(content, "Text_Body", fmt::format("Intro_Text_{}", number));
    return content;
}

// Builds the board and its restart button, and hands the puzzle component references to both. The
// component sits on the grid, and each light reports its own number to it when clicked.
void AddLightsPuzzle(SceneObject& content)
{
    constexpr float Light = 52;
    SceneObject& grid = AddGrid(content, "Grid", LightsPuzzle::Side);
    grid.Get<GridLayout>()->style = {.spacing = 8, .padding = Insets::All(12)};
    // With four columns, two paddings of 12 and three gaps of 8 make up the 48, which leaves 52
    // for each light. A change to the spacing, the padding or the number of columns has to be
    // carried over to this sum.
    UiRect::Of(grid).Sized(4 * Light + 48, 0);
    grid.Add<Image>(brand::Ink, 22);
    auto& puzzle = grid.Add<LightsPuzzle>();
    // The grid's children are made in the order of `lights`, so a light's place in the array is
    // also its place on the board. The number counts from 1 and rises only in the last statement:
    // "Button_1" fills the first entry and calls clickButton with 1. Call copies the number, so
    // later rounds don't change it.
    for (int number = 1; Ref<Image> & light : puzzle.lights) {
        SceneObject& object = AddBox(grid, fmt::format("Button_{}", number)).Sized(0, Light).Object();
        light = object.Add<Image>(LightsPuzzle::Off, 12);
        AddImage(object, "Bulb", CommonIcon("hint"), Vec2(28)).color = brand::Ink;
        // A light starts with the Off colour, so its bulb starts hidden to agree with it.
        object.Find("Bulb")->SetActive(false);
        object.Add<Button>().OnClick.Add(puzzle, Call(puzzle, &LightsPuzzle::clickButton, number++));
    }
    // The button goes into `content` because in the grid it would take up a cell.
    puzzle.resetButton = AddAction(content, "Button_Reset", "Intro_Puzzle_Again",
                                   Call(puzzle, &LightsPuzzle::resetGame), Secondary)
                             .Object();
}

void AddStoreButtons(SceneObject& content, Intro& intro)
{
    SceneObject& row = AddRow(content, "Stores", LayoutStyle{.spacing = 18, .along = Packing::Centre});
    // The handler keeps the key as a view and not as a copy, so the characters must outlive the
    // button, as those of a literal do. The lambda's own reference to `intro` is used only while
    // the row is being built.
    const auto addStore = [&](Image& icon, std::string_view key) {
        icon.Object().Add<Button>().OnClick.Add(intro, Call(intro, &Intro::pressedLaunchApp, key));
    };
    for (const ShellGame& game : ShellGames)
        addStore(AddGameIcon(row, fmt::format("Button_Store{}", game.code), game, 52), game.storeKey);
    addStore(AddImage(row, "Button_StoreZelmo", Art("icon_app"), Vec2(52)), "zelmoapp");
}

// These buttons lie on a panel of their own beside the pages, so they stay in place when one page
// gives way to another.
void AddIntroButtons(SceneObject& canvas, Intro& intro)
{
    SceneObject& front = canvas.AddChild("Panel_Foreground");
    AddIconAction(front, "Button_Back", "back", Call(intro, &Intro::pressedBack))
        .Box()
        .Place(anchor::TopLeft, {20, -8}, Vec2(44));
    AddAction(front, "Button_Skip", "Skip", Call(intro, &Intro::pressedSkip), Link)
        .Box()
        .Place(anchor::TopRight, {-10, -8}, {0, 44});
    // "Button_Next" and "Button_End" are docked to the same strip, so they cover one another
    // unless one of them is hidden.
    AddAction(front, "Button_Next", "Next", Call(intro, &Intro::pressedNext))
        .Box()
        .DockBottom(48, Insets::All(20));
    AddAction(front, "Button_End", "Get_started", Call(intro, &Intro::pressedEnd))
        .Box()
        .DockBottom(48, Insets::All(20));
}

// Every game's logo gets the same place in the middle, so they overlap if more than one is shown.
// The game's code ends both the object's name and the sprite's.
void AddGameLogo(SceneObject& canvas, const ShellGame& game)
{
    SceneObject& logo = AddColumn(canvas, fmt::format("Splash_{}", game.code));
    UiRect::Of(logo).Place(anchor::Centre, {0, 50}, {320, 0});
    AddGamePicture(logo, game).Get<Image>()->sprite = Art(fmt::format("logo_{}", game.code));
    AddLabel(logo, "Text_Title", game.TitleKey(), {.role = TextRole::Title, .color = White, .size = 42});
}

} // namespace

void BuildSplash(Scene& scene)
{
    SceneObject& controller = scene.Add("Controller_SplashScreen");
    controller.Add<Controller_SplashScreen>();
    // This has to match the name under which SharedScenes lists BuildIntro.
    controller.Add<StartSceneInputHandler>().sceneToLoad = "Intro_Vertical";
    controller.Add<RememberMe>();
    controller.Add<AutoAuthenticator>();

    // A plain canvas, as AddShellCanvas would bring the front end's own backdrop with it.
    SceneObject& canvas = AddCanvas(scene, Orientation::Portrait);
    auto& backdrop = canvas.AddChild("Backdrop").Add<Image>(Art("night"));
    backdrop.keepAspect = false;
    // The introduction's backdrop, of the same size: rasterising it held up the introduction's first frame.
    backdrop.foreseen = BackdropArt();
    // Reading them held up the first frame of the front end after the introduction by about 15 ms. Read
    // while the splash shows, they outlast the introduction's scene change.
    ReadActorSheetsAhead(controller);
    // MakeView leaves its object hidden for a screen to show later. Nothing has to call this one
    // up, so it is switched on again at once.
    SceneObject& column = MakeView(Centred(AddColumn(canvas, "Brand"))).SetActive(true);
    column.Get<Entrance>()->card = AddLogo(column, 68, White);
    AddLabel(column, "Text_Tagline", "Tagline", {.color = White});
}

// The controller comes first because the buttons' handlers refer to it. The pages then go in by
// number, and the last must be `maxPanels`, since the dots and the lower picture are worked out
// from that constant. Adding a page means raising it as well.
void BuildIntro(Scene& scene)
{
    auto& intro = scene.Add("Controller_IntroVertical").Add<Intro>();
    SceneObject& canvas = AddShellCanvas(scene);
    AddIntroPage(canvas, 0, "games");
    AddLightsPuzzle(AddIntroPage(canvas, 1, ""));
    AddIntroPage(canvas, 2, "talents");
    SceneObject& last = AddIntroPage(canvas, 3, "job");
    AddStoreButtons(last, intro);
    SceneObject& choice = AddRow(last, "Account", LayoutStyle{.along = Packing::Centre});
    AddAction(choice, "Button_Signup", "Sign_Up", Call(intro, &Intro::pressedSignup), Link);
    AddAction(choice, "Button_Login", "Log_in", Call(intro, &Intro::pressedLogin), Link);
    // Added after the pages, so that the buttons lie above them and can be touched.
    AddIntroButtons(canvas, intro);
}

void BuildTips(Scene& scene)
{
    struct Tip {
        const char* art;
        const char* text;
        const char* button;
    };
    static constexpr Tip Tips[] = {
        {"idea", "GameTips_We_Would_Like_To_Share", "GameTips_Great_Thanks"},
        {"headphones", "GameTips_Get_In_The_Zone+++\n+++GameTips_If_You_Have_Headphones",
         "GameTips_OK_Give_Me_A_Sec"},
        {"trophy", "GameTips_Play_Like_You_Mean_It+++\n+++GameTips_Bring_Your_A_Game", "GameTips_Sure"},
        {"quiet", "GameTips_Mind_The_Game+++\n+++GameTips_Check_Your_Messages_Later", "GameTips_Sounds_Good"},
    };
    auto& controller = scene.Add("Controller_GameTips").Add<Controller_GameTips>();
    SceneObject& canvas = AddShellCanvas(scene);
    // Names and clicks count from 1 but dots from 0. The first tip is "Panel_Tips_1", lights dot 0
    // and calls TipButtonClicked with 1.
    for (int number = 1; const Tip& tip : Tips) {
        SceneObject& content =
            AddPage(canvas, fmt::format("Panel_Tips_{}", number), number - 1, std::size(Tips));
        AddIllustration(content, tip.art, 200);
        AddHeading(content, "Text_TipText", tip.text).lineSpacing = 1.15F;
        // Docked to the page itself, outside the scrolling column, so a long tip can't push the
        // button off the screen.
        AddAction(ViewOf(content), "Button_Next", tip.button,
                  Call(controller, &Controller_GameTips::TipButtonClicked, number++))
            .Box()
            .DockBottom(48, Insets::All(20));
    }
}

/// Everything keeps to the middle, so that it fits the screen whichever way that is turned.
void BuildRotate(Scene& scene, bool toVertical)
{
    scene.Add("Controller_Rotate").Add<Controller_Rotate>().toVertical = toVertical;
    SceneObject& canvas = AddCanvas(scene, Orientation::Portrait);
    // The lowest piece is the label, centred 110 below the middle and 110 high. It ends 165 below
    // the middle, within the 200 that half of this height gives.
    canvas.Get<Canvas>()->referenceSize = {360, 400};
    canvas.AddChild("Backdrop").Add<Image>(Art("night")).keepAspect = false;
    for (const ShellGame& game : ShellGames)
        AddGameLogo(canvas, game);
    AddLabel(canvas, "Text", "", {.role = TextRole::Caption, .color = White})
        .Box()
        .Place(anchor::Centre, {0, -110}, {320, 110});

    // As the last child, the cover lies over the logos and the label. Index 1 moves it to just
    // above the backdrop, which is child 0, and so beneath them. The "Turn" picture is the cover's
    // child, so it comes and goes with it.
    SceneObject& cover = AddPanel(canvas, "Black_FG", brand::Ink);
    // On the way back there is no time after the cover, so there it only darkens the backdrop.
    if (toVertical)
        cover.SetSiblingIndex(1);
    else
        AddImage(cover, "Turn", Art("turn"));
}

} // namespace zelmo::shell
