/*
 * Builds four trial scenes: a desk for logging and cipher tests, a pit of falling balls, a stage
 * of sprites and a picker for maze levels. They all begin with a sky camera and get their
 * explanations and buttons from a legend card. In the ball pit one template supplies both the
 * generator and the balloons. In the picker a button on the legend drives a CheatMenu, which holds
 * the scrolling list of levels.
 */
#include "debug/scenes/TrialScenes.h"

#include "core/widgets/DestroyAfterDelay.h"
#include "debug/overlays/FrameTime.h"
#include "debug/overlays/LevelPicker.h"
#include "debug/scenes/TrialFrame.h"
#include "debug/trials/AnimationTrials.h"
#include "debug/trials/DebugLogGenerator.h"
#include "debug/trials/Encryption.h"
#include "debug/trials/PhysicsTrials.h"
#include "debug/trials/ZelmoAPITest.h"
#include "engine/draw/SpriteClips.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

namespace zelmo {

namespace {

constexpr Color Grass = Color::Hex(0x6FBF4A);

void BuildBall(SceneObject& ball)
{
    // Sizes the picture and the collider together: 0.25 gives a disc 0.5 across.
    constexpr float Radius = 0.25F;
    constexpr float LifeSeconds = 20;
    auto& picture = ball.Add<SpriteRenderer>(CommonIcon("disc"));
    picture.size = Vec2(2 * Radius);
    picture.color = Color::Hex(0x2A9DF4);
    ball.Add<Body>().mass = 0.3F;
    ball.Add<SphereCollider>(Radius).bounciness = 0.6F;
    ball.Add<Tobo_Droplet>();
    // Balls keep coming while the scene runs, so they have to remove themselves or their number
    // would grow without end.
    ball.Add<DestroyAfterDelay>(LifeSeconds);
}

// The slab's object stays at the origin, so the box needs its centre as an offset. The floor from
// (-16, -10) to (16, -8) gets a size of 32 by 2 by 4 around (0, -9, 0).
void AddWall(Scene& scene, std::string name, const Rect& area)
{
    AddSlab(scene, std::move(name), area, brand::Ink)
        .Add<BoxCollider>(Vec3(area.max - area.min, 4), Vec3((area.min + area.max) / 2.0F, 0));
}

void AddBalloon(Scene& scene, Vec2 place, const Template& ball)
{
    SceneObject& object = scene.Add("Balloon").At(place.x, place.y);
    object.Add<SpriteClips>("defence/balloon", "idle2").scale = Vec2(0.6F);
    object.Add<Body>().drag = 1.5F;
    object.Add<SphereCollider>(0.8F);
    auto& balloon = object.Add<Tobo_PhysicsTest_Balloon>();
    balloon.ball = ball;
    balloon.numBallsSpawn = 10;
}

// Serves as the builder of a template, so it must wire a complete button by itself. The caption
// starts empty, and LevelButton gets hold of the text through Label.
void BuildLevelButton(SceneObject& object)
{
    object.Add<ColumnLayout>();
    Button& button = AddButton(object, "Button", "", {.kind = ButtonKind::Secondary});
    auto& level = object.Add<LevelButton>();
    level.Label = button.Object().Find<Text>("Text");
    button.OnClick.Add(level, &LevelButton::OnClick);
}

DebugLevelMenu& AddLevelMenu(SceneObject& panel)
{
    ScrollView& list = AddScrollView(panel, "DebugLevelMenu");
    // The legend ends at 24 + 400 = 424 from the left, so 448 leaves a gap of 24. The top inset of
    // 28 lines the list up with the legend's upper edge.
    list.Box().Stretch({.left = 448, .top = 28, .right = 24, .bottom = 24});
    auto& menu = list.Object().Add<DebugLevelMenu>();
    menu.buttonTemplate = {"LevelButton", BuildLevelButton};
    menu.ScrollRect = AddGrid(list.Content(), "Levels", 3);
    menu.Scrollbar = list;
    return menu;
}

} // namespace

void BuildLoggerDesk(Scene& scene)
{
    AddSkyCamera(scene, 5);
    // The legend below quotes this number.
    scene.Add("DebugLogGenerator").Add<DebugLogGenerator>().NumToGenerate = 250;
    scene.Add("EncryptTester").Add<EncryptTester>();
    scene.Add("TestCompression").Add<TestCompression>();

    SceneObject& legend =
        AddLegend(scene, "Logger, cipher and API",
                  {"L: queue 250 messages", "D: unpack payload0 to payload3 (bzip2)",
                   "Q: encrypt and decrypt a sample", "The results appear in the terminal."});
    // Overrides the corner that AddLegend chose, as this scene has nothing in the middle to keep
    // clear.
    UiRect::Of(legend).Place(anchor::Centre, {0, 0}, {400, 0});
    AddButton(legend, "CreateTestUser", "Create the test user").OnClick.Add(legend, ZelmoAPITest::Main);
}

void BuildBallPit(Scene& scene)
{
    AddSkyCamera(scene, 9);
    AddWall(scene, "Floor", {{-16, -10}, {16, -8}});
    // The walls start where the floor's top ends, at -8, and rise to 30, far above the view's
    // upper edge at 9, so that balls do not bounce out over them.
    AddWall(scene, "LeftWall", {{-17, -8}, {-16, 30}});
    AddWall(scene, "RightWall", {{16, -8}, {17, 30}});
    scene.Add("FPSLogger").Add<FPSLogger>();

    const Template ball("Ball", BuildBall);
    auto& generator = scene.Add("BallGenerator").At(0, 8).Add<BallGenerator>();
    generator.ball = ball;
    generator.spawnDelay = 0.05F;
    // From 2 to 14 in 12 steps is 1 unit a step, twice a ball's width. The rain falls on the right
    // half, inside the wall at 16, and leaves the left to the balloons.
    generator.startX = 2;
    generator.endX = 14;
    generator.numSteps = 12;
    for (const Vec2 place : {Vec2(-11, 0), Vec2(-7, 2), Vec2(-3, 7)})
        AddBalloon(scene, place, ball);

    AddRestartButton(AddLegend(scene, "Physics", {"Balls rain, and balloons burst into more."}));
}

void BuildSpriteStage(Scene& scene, bool playSequence)
{
    constexpr float GroundY = -7;
    constexpr float Spacing = 6.5F;
    AddSkyCamera(scene, 40);
    // The slab's top is at -6, one unit above the actors' y of -7, so they stand a little way into
    // the grass.
    AddSlab(scene, "Ground", {{-80, -40}, {80, GroundY + 1}}, Grass);
    scene.Add("SequenceTest").Add<SequenceTest>().playSequence = playSequence;
    scene.Add("SpriteDemo").Add<SpriteDemo>();

    // Starts two spacings to the left, which centres the five actors: -13, -6.5, 0, 6.5 and 13.
    // Another actor would shift the row off centre.
    float x = -2 * Spacing;
    for (const auto& [sheet, clip] : {std::pair("imp", "walk"),
                                      {"infantry", "walk"},
                                      {"flower", "dance"},
                                      {"leafy", "1 idle"},
                                      {"hank", "walk"}}) {
        SceneObject& actor = scene.Add(sheet).At(x, GroundY);
        // The clips do not start by themselves, so an actor holds still until something plays it.
        actor.Add<SpriteClips>(fmt::format("defence/{}", sheet), clip).playAutomatically = false;
        x += Spacing;
    }

    AddRestartButton(
        AddLegend(scene, "Sprites and a sequence",
                  {playSequence ? "The zoom plays by itself." : "The paused zoom is stepped through."}));
}

void BuildMazeLevelPicker(Scene& scene)
{
    AddSkyCamera(scene, 5);
    SceneObject& panel = scene.Add("DebugLevelPanel");
    panel.Add<DebugLevelPanel>();
    auto& cheat = panel.Add<CheatMenu>();
    // Connected before the legend's button, whose press goes to this CheatMenu.
    cheat.Menu = AddLevelMenu(panel);

    SceneObject& legend = AddLegend(scene, "Plexaro's levels", {"Tap a level of this session to play it."});
    AddButton(legend, "ToggleLevels", "Show or hide the levels").OnClick.Add(cheat, &CheatMenu::OnClick);
}

} // namespace zelmo
