/*
 * Builds what surrounds the board: the camera with its backdrop and motes, the two robots, and the
 * stars and text of the bonus panel. The three functions at the end are the entry points, and none
 * needs another to have run first. Components get their clips, colours and timings here and play
 * them later.
 */
#include "core/widgets/Widgets.h"
#include "engine/draw/Camera.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/draw/SpriteClips.h"
#include "engine/scene/Scene.h"
#include "maze/effects/BonusFadeIn.h"
#include "maze/effects/BonusPanel.h"
#include "maze/effects/BotFX.h"
#include "maze/effects/SceneParticles.h"
#include "maze/grid/BoardFraming.h"
#include "maze/scenes/LevelPieces.h"
#include "maze/scenes/MazeLook.h"

namespace zelmo {
namespace {

using namespace maze_look;

void AddMotes(SceneObject& camera)
{
    SceneObject& motes = camera.AddChild("Motes");
    // At 5 a second and a life of 7 seconds on average, about 35 motes are alive at a time.
    // Prewarming has them there from the start, and without world space they move with the camera.
    auto& emitter = motes.Add<ParticleEmitter>(ParticleStyle{.sprite = Sprite::Load(BackdropSheet, "mote"),
                                                             .rate = 5,
                                                             .area = {11, 6.5F},
                                                             .life = {5, 9},
                                                             .speed = {0.04F, 0.16F},
                                                             .spread = 70,
                                                             .size = {0.05F, 0.15F},
                                                             .startColor = Cyan,
                                                             .fadeIn = 0.3F,
                                                             .worldSpace = false,
                                                             .prewarm = true});
    emitter.order = Motes;
    emitter.color.a = 0.55F;
    emitter.additive = true;
    motes.Add<SceneParticles>();
}

// `Effects` must offer `BaseColor`, `cheerClip` and `Rings`. The colour begins the clip names, so
// "red" gives "red_idle" and "red_cheer", and a new colour needs clips named the same way.
template <class Effects>
SceneObject& AddRobotWith(Scene& scene, std::string name, const std::string& colour, Color ringColor)
{
    SceneObject& robot = scene.Add(std::move(name));
    robot.Add<SpriteClips>(RobotSheet, colour + "_idle").order = Robots;
    auto& effects = robot.Add<Effects>();
    effects.BaseColor = ringColor;
    effects.cheerClip = colour + "_cheer";
    for (auto& ring : effects.Rings)
        ring = robot.AddChild("Ring").Add<SpriteRenderer>(Sprite::Load(RobotSheet, "ring"), Rings);
    return robot;
}

/// Stars arrive in the order of their `place`.
BonusFadeIn& AddStar(SceneObject& panel, std::string name, Vec2 position, float scale, int place)
{
    constexpr float SecondsApart = 0.2F;
    constexpr float LeanPerUnit = -9;
    SceneObject& object = panel.AddChild(std::move(name)).At(position.x, position.y).SetScale(scale);
    // The angle grows with the distance from the middle: the star at -1.7 is turned by 15.3 and
    // the one at 1.7 by -15.3, while a star at 0 stands straight.
    object.SetLocalAngle(position.x * LeanPerUnit).Add<SpriteRenderer>(HudSprite("star"), Stars);

    auto& star = object.Add<BonusFadeIn>();
    star.Delay = SecondsApart * static_cast<float>(place);
    // Later stars get less time, so that all end after 1.5 seconds, like the text: place 2 waits
    // 0.4 and lasts 1.1. From place 8 on the duration would be negative.
    star.Duration = 1.5F - star.Delay;
    return star;
}

void AddSectionText(Scene& scene, BonusPanel& panel)
{
    panel.TextCanvas = AddCanvas(scene, Orientation::Landscape, NightTheme, "TextCanvas");
    Text& text = AddLabel(*panel.TextCanvas, "SectionCompleteText", "", {.role = TextRole::Title});
    text.Box().Place(anchor::Centre, {0, -150}, {900, 90});
    text.outline = {.width = 5, .color = Night};
    text.Object().Add<BonusTextFadeIn>().Duration = 1.5F;
    panel.SectionCompleteText = text;
}

} // namespace

void AddMazeCamera(Scene& scene)
{
    SceneObject& object = scene.Add("Main Camera").At(0, 0, -10);
    auto& camera = object.Add<Camera>();
    camera.orthographicSize = 2.55F;
    camera.clearColor = Night;

    // A child of the camera, so that it stays in view wherever the camera goes.
    SceneObject& backdrop = object.AddChild("Backdrop");
    backdrop.Add<SpriteRenderer>(Sprite::Load(BackdropSheet, "board"), Backdrop);
    backdrop.Add<FitSpriteToScreen>();
    AddMotes(object);
}

SceneObject& AddRobot(Scene& scene, BoardTile::Robot robot, GridPoint point)
{
    SceneObject& object = robot == BoardTile::Robot::Red
                              ? AddRobotWith<RedBotFX>(scene, "RedBot", "red", Color::Hex(0xFF8078))
                              : AddRobotWith<BlueBotFX>(scene, "BlueBot", "blue", Color::Hex(0x6DB4FF));
    // One grid step is one world unit: the point (3, 2) becomes (3, 2, 0).
    return object.SetLocalPosition({point.x, point.y, 0});
}

void AddBonusPanel(Scene& scene)
{
    SceneObject& object = scene.Add("BonusPanel");
    auto& panel = object.Add<BonusPanel>();
    // These are three sets, of one, two and three stars. The places start again at 0 in each set,
    // so its first star comes without delay.
    panel.MiddleStarOne = AddStar(object, "MiddleStarOne", {0, 0.4F}, 1, 0);
    panel.LeftStarTwo = AddStar(object, "LeftStarTwo", {-0.9F, 0.4F}, 0.9F, 0);
    panel.RightStarTwo = AddStar(object, "RightStarTwo", {0.9F, 0.4F}, 0.9F, 1);
    panel.LeftStar = AddStar(object, "LeftStar", {-1.7F, 0.25F}, 0.8F, 0);
    panel.MiddleStar = AddStar(object, "MiddleStar", {0, 0.6F}, 1, 1);
    panel.RightStar = AddStar(object, "RightStar", {1.7F, 0.25F}, 0.8F, 2);
    AddSectionText(scene, panel);
}

} // namespace zelmo
