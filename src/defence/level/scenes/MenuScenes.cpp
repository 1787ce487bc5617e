/*
 * Builds the menu scenes from shared helpers for the parts that recur, such as the logo, the back
 * button and the level discs. All but the quick menu start from AddMenuStage, which brings the
 * camera, the valley and the music and returns the object that carries the screen. Buttons are
 * wired up through component fields, scene names and press handlers. Both lists of levels are laid
 * out from LoadCampaign, and on the level select screen its order also decides which level each
 * one requires.
 */
#include "defence/level/scenes/MenuScenes.h"

#include "core/Settings.h"
#include "core/input/InputListener.h"
#include "core/text/Localizer.h"
#include "core/widgets/CameraFader.h"
#include "defence/Dimensions.h"
#include "defence/level/buttons/BackKeyButton.h"
#include "defence/level/buttons/MenuButtons.h"
#include "defence/level/menus/LevelMaps.h"
#include "defence/level/menus/LevelSelect.h"
#include "defence/level/menus/MainMenu.h"
#include "defence/level/menus/SceneLoaders.h"
#include "defence/level/scenes/LevelBuilder.h"
#include "defence/level/scenes/Scenery.h"

namespace zelmo::drenchford {

namespace {

constexpr Vec2 TopLeft{-29, 15};
constexpr auto MainMenuName = "000_01_MainMenu";
constexpr float BoardStep = 54;
constexpr std::size_t DiscsPerBoard = 4;

/// The valley with its music. It returns the object to put the screen on.
SceneObject& AddMenuStage(Scene& scene, std::string name, std::string_view light = "day")
{
    // The scenery's layers look for a camera when they start, and without one they have no
    // parallax.
    AddMainCamera(scene);
    AddScenery(scene, light);
    scene.Add("MenuMusic").Add<MenuMusicManager>();
    return scene.Add(std::move(name));
}

SceneObject& AddLogo(SceneObject& parent, Vec2 place)
{
    TextRenderer& name = Outlined(AddText(parent, "Logo", place, "Drenchford", 6.5F));
    name.color = White;
    // The side mirrors both place and tilt: the left drop stands at -21 turned by 15 degrees, the
    // right one at 21 turned by -15.
    for (const float side : {-1.0F, 1.0F})
        AddPicture(name.Object(), "Drop", "icon_drop", {side * 21, 0.4F})
            .Object()
            .SetScale(1.6F)
            .SetLocalAngle(side * -15);
    return name.Object();
}

void AddCastleAndFoes(SceneObject& parent)
{
    const auto add = [&parent](const char* sheet, const char* clip, Vec2 place) {
        AddClips(parent.AddChild(clip).At(place.x, place.y), sheet, clip).sortingLayer = sorting::Units;
    };
    add("castle", "pristine bg", {dimensions::GatesX, dimensions::GroundY});
    add("castle", "pristine fg", {dimensions::GatesX, dimensions::GroundY});
    add("flower", "dance", {16, -13.5F});
    add("hank", "idle", {-27, -12});
    add("infantry", "idle", {-21, -13});
    add("imp", "idle", {-16.5F, -14});
}

void LinkTo(SceneObject& button, std::string sceneName)
{
    button.Add<ButtonController_Play_Sprite>().loadSceneOnPress = std::move(sceneName);
}

/// The arrow that the device's back key presses as well.
SceneObject& AddBackButton(SceneObject& parent, Vec2 place)
{
    SceneObject& button = AddButton(parent, "BackButton", "back", place);
    button.Add<BackKeyButton>();
    return button;
}

void AddOptions(SceneObject& menu)
{
    // The x of TopLeft is negated to reach the top right corner, at 29, 15. The rollouts sit at
    // growing negative multiples of ButtonSpacing, so the row runs inwards from there.
    SceneObject& options = AddButton(menu, "Options", "more", {-TopLeft.x, TopLeft.y});
    options.Add<ButtonController_Options>();
    auto& mail = AddRollout(options, "Mail", "mail", {-ButtonSpacing, 0}).Add<ButtonController_Mail>();
    mail.to = Settings::Current().supportEmail;
    mail.subject = "Drenchford feedback";
    AddRollout(options, "Rate", "rate", {-2 * ButtonSpacing, 0}).Add<ButtonController_Rate>();
    AddRollout(options, "Web", "web", {-3 * ButtonSpacing, 0}).Add<ButtonController_URL>().url =
        Settings::Current().webSite;
    AddRollout(options, "Store", "store", {-4 * ButtonSpacing, 0}).Add<ButtonController_TVL_Sprite>();
}

void AddDisc(SceneObject& board, const LevelFile& level, const std::string& previous, Vec2 place)
{
    SceneObject& object = AddButton(board, level.name, "icon_levelselect_disc", place);
    // The discs cover part of the board, so a drag that begins on one must be able to move the
    // boards instead of pressing the disc.
    object.Get<SpriteButton>()->yieldsToDrags = true;
    auto& disc = object.Add<ButtonController_LevelSelect>();
    disc.level = level.name;
    disc.levelString = Localizer::LocalizeText(level.title);
    disc.subobjectiveString = DescribeGoal(level.goal);
    // The first level has no predecessor and so gets no requirement here; each later one asks for
    // just the level before it.
    if (!previous.empty())
        disc.requiredLevels = {previous};

    // The number hangs from this star, so its place has to take the star's offset back out: -2.5 +
    // 2.5 = 0 across and 4.3 - 4.3 + 0.15 = 0.15 up, close to the middle of the disc.
    SceneObject& firstStar =
        AddPicture(object, "Star1", "icon_levelselect_star_S_off", {-2.5F, 4.3F}).Object();
    AddPicture(object, "Star2", "icon_levelselect_star_M_off", {0, 4.9F});
    AddPicture(object, "Star3", "icon_levelselect_star_L_off", {2.7F, 4.4F});
    // The number is hidden with the stars, to make way for the lock.
    AddText(firstStar, "Number", -Vec2(firstStar.LocalPosition()) + Vec2(0, 0.15F), std::to_string(level.id),
            3.4F);
    // Hung from the board and not from the disc, so the disc's place is counted in: with the disc
    // at height 1 the title stands at -4.8.
    AddText(board, "Title", place - Vec2(0, 5.8F), disc.levelString, 1.4F, {10.6F, 3.8F});
}

void AddLevelWindow(SceneObject& screen)
{
    SceneObject& window = AddCover(screen, "Overlay", 0.65F).At(0, 0, -5);
    window.Add<LevelSelectWindow>();
    AddPanel(window, "Board", "chalkboard", {0, 1.5F}, {40, 27});
    AddText(window, "Title", {0, 11.6F}, "", HeadingSize, {34, 3.4F});
    for (int star = 1; star <= 3; ++star) {
        // Stars 1, 2 and 3 land at x -4.5, 0 and 4.5. The lit star shares its place with the unlit
        // mark, so the mark remains when the lit one is hidden.
        const Vec2 place{4.5F * static_cast<float>(star - 2), 7.4F};
        AddPicture(window, "StarMark", "icon_levelselect_star_L_off", place).Object().SetScale(1.4F);
        AddPicture(window, fmt::format("Star{}", star), "icon_levelselect_star_L_on", place)
            .Object()
            .SetScale(1.4F);
    }

    const std::pair<const char*, const char*> figures[] = {{"ScoreText", "icon_star"},
                                                           {"BestTimeText", "icon_timer"},
                                                           {"BalloonText", "icon_balloon"},
                                                           {"WaterText", "icon_drop"},
                                                           {"BurstText", "icon_burst"}};
    // Five figures, 7 apart, run from -14 to 14, which keeps the row centred; a sixth would need
    // another start or spacing.
    for (float x = -14; const auto& [name, icon] : figures) {
        AddPicture(window, "Icon", icon, {x, 2.4F});
        AddText(window, name, {x, -0.6F}, "", 1.8F, {6.4F, 2.5F});
        x += 7;
    }
    SceneObject& hat = AddPicture(window, "SubObjectiveIcon", "LC_hat_fail", {-13, -5.2F}).Object();
    // The place is relative to the hat, so the text is centred at -13 + 16.5 = 3.5 in the window.
    AddText(hat, "SubObjectiveText", {16.5F, 0}, "", BodySize, {26, 4});
    AddButton(window, "CancelButton", "cancel", {-11, -11.6F}).Add<BackKeyButton>();
    AddWideButton(window, "PlayButton", "DF_Play", {5, -11.6F}, "wide_button_go");
}

} // namespace

void BuildIntro(Scene& scene)
{
    SceneObject& screen = AddMenuStage(scene, "Intro", "evening");
    AddCastleAndFoes(screen);
    AddLogo(screen, {0, 9});
    Outlined(AddCaption(screen, "DF_Story", {0, 2}, 1.9F, {46, 6}));
    AddProfessor(screen, {4, -14}, "talk").Object().SetScale({-0.8F, 0.8F, 1});
    Outlined(AddCaption(screen, "DF_Tap_to_start", {0, -16.3F}, BodySize, {40, 2.2F}));
    // The right side of an assignment is evaluated first, so the fader is already on the screen
    // when Intro is added.
    screen.Add<Intro>().cameraFader = screen.Add<CameraFader>();
}

void BuildMainMenu(Scene& scene)
{
    SceneObject& screen = AddMenuStage(scene, "MainMenu");
    screen.Add<Controller_ZelmoInfoPanel>();
    AddCastleAndFoes(screen);

    SceneObject& menu = screen.AddChild("MainMenuScreen");
    AddLogo(menu, {0, 8.5F});
    // No scene is set here, so the controller keeps its own default, unlike the link below.
    AddWideButton(menu, "PlayButton", "DF_Play", {0, 1.2F}, "wide_button_go")
        .Add<ButtonController_Play_Sprite>();
    LinkTo(AddWideButton(menu, "ZelmoButton", "DF_Your_Zelmos", {0, -4}), "000_04_ZelmoScreen");
    AddWideButton(menu, "CreditsButton", "DF_Credits", {0, -9.2F}).Add<ButtonController_Credits_Sprite>();
    AddSettings(menu, TopLeft);
    AddOptions(menu);
    SceneObject& player = menu.AddChild("Username").At(0, -16.2F);
    Outlined(AddText(player, "Name", {0, 0}, "", BodySize, {40, 2.2F}));
    player.Add<UsernameDisplay>();

    AddSlidePanel(screen, "ZelmoInfoPanel", {0, 4},
                  {{"DF_Zelmos_What", "professor", "talk"}, {"DF_Zelmos_How", "professor", "cheer"}});
}

void BuildLevelSelect(Scene& scene)
{
    SceneObject& corner = AddMenuStage(scene, "Corner");
    LinkTo(AddBackButton(corner, TopLeft), IntroSceneName);
    Outlined(AddCaption(corner, "DF_Choose_a_level", {0, 14.6F}, 2.8F, {44, 4}));

    SceneObject& screen = scene.Add(Controller_LevelSelect::ObjectName);
    screen.Add<InputListener>();
    auto& select = screen.Add<Controller_LevelSelect>();
    select.chalkboardDragFriction = 0.72F;
    select.tetherSpringStrength = 130;
    select.tetherVelocityThreshold = 0.5F;

    SceneObject& row = screen.AddChild("Chalkboards");
    // Set on the first pass, as index 0 falls in column 0, so it is not null when a disc is added.
    SceneObject* board = nullptr;
    std::string previous;
    for (std::size_t index = 0; const LevelFile& level : LoadCampaign()) {
        const auto column = static_cast<float>(index++ % DiscsPerBoard);
        if (column == 0) {
            // The number of tethers so far is the number of boards: the first board stands at 0,
            // and the second, begun by the fifth level, at 54. Its tether is the negative, -54,
            // the shift of the row that brings that board to the middle.
            const float x = BoardStep * static_cast<float>(select.tetherPositions.size());
            board = &AddPanel(row, "Board", "chalkboard", {x, -0.5F}, {50, 21});
            select.tetherPositions.push_back(-x);
        }
        // Columns 0 to 3 give x -17.1, -5.7, 5.7 and 17.1. The exchange hands over the last
        // level's name and keeps this one for the next pass.
        AddDisc(*board, level, std::exchange(previous, level.name), {(column - 1.5F) * 11.4F, 1});
    }
    // Beside the row and not in it, so that it stays put when the row slides.
    AddLevelWindow(screen);
}

void BuildZelmoScreen(Scene& scene)
{
    SceneObject& screen = AddMenuStage(scene, "ZelmoScreen");
    SceneObject& board = AddPanel(screen, "Board", "chalkboard", {4, 3}, {42, 22});
    AddCaption(board, "DF_Your_Zelmos", {0, 7.2F}, 2.8F, {36, 4}).color = Gold;
    AddCaption(board, "DF_Zelmos_What", {0, 2}, 1.7F, {36, 5});
    AddCaption(board, "DF_Zelmos_How", {0, -4}, 1.7F, {36, 5});
    AddProfessor(screen, {-23, -13}, "talk");
    AddWideButton(screen, "LandingButton", "DF_See_my_Zelmos", {-5.5F, -12})
        .Add<ButtonController_ZelmoScreen_Sprite>();
    AddWideButton(screen, "StartButton", "DF_Play", {13.5F, -12}, "wide_button_go")
        .Add<ButtonController_StartGame>()
        .loggedOutLevelToLoad = "000_02_LevelSelect";
    LinkTo(AddBackButton(screen, TopLeft), MainMenuName);
}

void BuildCredits(Scene& scene)
{
    SceneObject& screen = AddMenuStage(scene, "Credits", "dusk");
    AddCastleAndFoes(screen);
    TextRenderer& text = Outlined(AddText(screen, "CreditsText", {0, 2}, "", 2));
    // Top alignment makes the text run down from its place, whatever its length in the chosen
    // language.
    text.style.verticalAlign = VerticalAlign::Top;
    auto& credits = text.Object().Add<ScrollingCredits>();
    credits.credits = Localizer::LocalizeText("DF_Credits_Text");
    credits.scrollLength = 62;
    LinkTo(AddBackButton(screen, TopLeft), MainMenuName);
}

void BuildQuickMenu(Scene& scene)
{
    constexpr float LevelsX = 36;
    SceneObject& menu = scene.Add("QuickMenu");
    // The board spans the view and the level list to its right: centred at 18 and 36 wider than
    // the view, it reaches from the view's left edge to 36 past its right edge.
    AddPanel(menu, "Board", "chalkboard", {LevelsX / 2, 0},
             {2 * dimensions::ViewHalfWidth + LevelsX, 2 * dimensions::CameraSize + 0.5F});
    AddLogo(menu, {-12, 7}).SetScale(0.6F);
    AddProfessor(menu, {-23, -14}, "talk");
    SceneObject& play = AddWideButton(menu, "PlayButton", "DF_Play", {-8, 0}, "wide_button_go");
    play.Get<SpriteButton>()->OnPressed.Add(play.Add<Controller_Play>(), &Controller_Play::GotoLevelSelect);
    SceneObject& back = AddBackButton(menu, {LevelsX + 6, 13.5F});
    back.Get<SpriteButton>()->OnPressed.Add(back.Add<Controller_BackButton>(),
                                            &Controller_BackButton::GotoLevelSelect);

    SceneObject& holder = menu.AddChild("LevelUnitHolder").At(LevelsX, 8);
    for (int index = 0; const LevelFile& level : LoadCampaign()) {
        // Two columns, filled row by row. Integer division gives the row, so index 3 lands at 18,
        // -5 and its button, moved by 6, at 24, -5 in the holder.
        const Vec2 place{index % 2 * 18, index / 2 * -5};
        AddWideButton(holder, level.name, level.title, place + Vec2(6, 0))
            .Add<Controller_LevelUnit>()
            .levelName = level.name;
        ++index;
    }
    menu.Add<LevelSelectController>();
}

void BuildSandyBeaches(Scene& scene)
{
    SceneObject& screen = AddMenuStage(scene, "SandyBeaches", "evening");
    AddLogo(screen, {0, 7});
    AddProfessor(screen, {0, -13}, "cheer");
    // There is no button here: the scene moves on by itself after 2 seconds.
    auto& loader = screen.Add<LevelLoadAfterDelay>();
    loader.level = FirstLevelName;
    loader.delay = 2;
}

} // namespace zelmo::drenchford
