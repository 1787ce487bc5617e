/*
 * Builds the tutorial strips over a level from the name of its lesson. `AddLesson` makes the panel
 * and then either the two strips of the basics or one strip with a picture from the table, and
 * both ways go through `AddStrip`. A name that matches neither gets a panel without strips.
 */
#include "core/widgets/Widgets.h"
#include "maze/grid/ShuffleBlockedController.h"
#include "maze/hud/Tutorial_Panel.h"
#include "maze/scenes/LevelPieces.h"
#include "maze/scenes/MazeLook.h"

namespace zelmo {
namespace {

using namespace maze_look;

/// The picture beside the lesson on a mechanic. Its text has the key "Tutorial_" and its name.
struct Illustration {
    // `AddLesson` compares this name, and it also ends the text's key, so the two change together:
    // "bolts" gives "Tutorial_bolts".
    std::string_view lesson;
    std::string_view sheet;
    std::string_view sprite;
    float zoom = 1; ///< for a sprite with a wide empty margin
};

constexpr Illustration Illustrations[] = {
    {"bolts", TileSheet, "screw"},
    {"parts", TileSheet, "solid_circle_blank", 2},
    {"new_parts", TileSheet, "solid_square_blank", 2},
    {"links", TileSheet, "link_badge"},
    {"cards", BlockerSheet, "symbol_0"},
    {"covers", BlockerSheet, "cover"},
    {"gates", BlockerSheet, "gate"},
    {"shutters", BlockerSheet, "shutter"},
    {"timers", BlockerSheet, "hourglass"},
    {"ice", BlockerSheet, "ice"},
};

/// A line of text with a picture, on a dark band along the top or the bottom.
struct Strip {
    std::string labelName;
    Sprite picture;
    Vec2 edge = anchor::Top;
    float inset = 8; ///< from that edge
    float width = 1000;
    std::string key{}; ///< empty where a component fills the label in
};

Image& AddStrip(SceneObject& panel, const Strip& strip)
{
    constexpr float Height = 62;
    constexpr float PictureSize = 48;
    constexpr float PictureMargin = 20;
    // The inset is positive for either edge; the sign here turns it inwards, down from the top or
    // up from the bottom.
    const Vec2 offset{0, strip.edge == anchor::Top ? -strip.inset : strip.inset};

    SceneObject& band = AddBox(panel, "Strip").Place(strip.edge, offset, {strip.width, Height}).Object();
    band.Add<Image>(Color::Hex(0x0A1228, 0.92F), Height / 2).border = {2, Cyan.WithAlpha(0.55F)};
    Image& picture = AddImage(band, "Picture", strip.picture);
    picture.Box().Place(anchor::Left, {PictureMargin, 0}, Vec2(PictureSize));

    const Vec2 textShift{PictureSize / 2, 0};
    // The picture fills 20 to 68 from the band's left end. For a width of 1000 the text is 1000 -
    // 48 - 60 = 892 wide and its middle moves right by 24, so it runs from 78 to 970, clear of the
    // picture.
    const Vec2 textSize{strip.width - PictureSize - 3 * PictureMargin, Height};
    // The label is a child of the panel and not of the band, so it repeats the band's edge and
    // offset to lie on it.
    AddLabel(panel, strip.labelName, strip.key).Box().Place(strip.edge, offset + textShift, textSize);
    return picture;
}

void AddBasics(SceneObject& panel, std::string pathLabel, std::string turnLabel, float inset)
{
    const Sprite robot = Sprite::Load(RobotSheet, "red_cheer_0");
    AddStrip(panel, {std::move(pathLabel), robot, anchor::Top, inset, 720}).Object().SetScale(1.35F);
    AddStrip(panel, {std::move(turnLabel), HudSprite("hand"), anchor::Bottom, inset, 520});
}

void AddMechanic(SceneObject& panel, const Illustration& illustration)
{
    Image& picture = AddStrip(panel, {.labelName = "Tutorial_Text_Lesson",
                                      .picture = Sprite::Load(illustration.sheet, illustration.sprite),
                                      .key = fmt::format("Tutorial_{}", illustration.lesson)});
    picture.Object().SetScale(illustration.zoom).Add<BlockerShapeIcon>();
}

} // namespace

void AddLesson(SceneObject& canvas, std::string_view lesson)
{
    if (lesson.empty())
        return;
    SceneObject& panel = AddBox(canvas, "Tutorial_Panel").Object();
    panel.Add<Tutorial_Panel>();

    if (lesson == "basics")
        AddBasics(panel, "Tutorial_Text_Path", "Tutorial_Text_Rotate", 90);
    else if (lesson == "reminder")
        AddBasics(panel, "Tutorial_Text", "Tutorial_Text2", 44);
    // The table has no "basics" or "reminder", so those lessons get nothing more here.
    for (const Illustration& illustration : Illustrations)
        if (illustration.lesson == lesson)
            AddMechanic(panel, illustration);
}

} // namespace zelmo
