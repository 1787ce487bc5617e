/*
 * Holds the small builders that the scenes and templates share. Each one adds children or
 * components to an object it is given and returns what the caller may want to adjust further.
 * Drawing order travels through them as a Depth, which is split into layer and order only where a
 * renderer is made.
 */
#include "restaurant/scenes/Decor.h"

#include "engine/draw/Camera.h"
#include "engine/scene/Scene.h"
#include "restaurant/hud/StarMeter.h"
#include "restaurant/scenes/FloorPlan.h"

namespace zelmo::tepanyo {

Sprite RoomArt(std::string_view name)
{
    return Sprite::Load("restaurant/room", name);
}

Sprite SignArt(std::string_view name)
{
    return Sprite::Load("restaurant/ui_elements", name);
}

Sprite StationArt(Emotion emotion)
{
    return Sprite::Load("restaurant/stations", EmotionSpriteName(emotion));
}

void AddRoom(Scene& scene)
{
    // The orthographic size is half the height of the view: 7.2 / 2 = 3.6.
    scene.Add("Main Camera").Add<Camera>().orthographicSize = plan::ViewSize.y / 2;
    AddPicture(scene.Add("Room"), RoomArt("backdrop"), {sorting::Background});
}

SceneObject& AddChildAt(SceneObject& parent, std::string name, Vec2 place)
{
    return parent.AddChild(std::move(name)).At(place.x, place.y);
}

SpriteRenderer& AddPicture(SceneObject& object, Sprite sprite, Depth depth)
{
    auto& picture = object.Add<SpriteRenderer>(std::move(sprite), depth.order);
    picture.sortingLayer = depth.layer;
    return picture;
}

SceneObject& AddBoard(SceneObject& parent, std::string_view art, Vec2 size, Depth depth)
{
    auto& board = parent.AddChild("Board");
    AddPicture(board, SignArt(art), depth).size = size;
    return board;
}

TextRenderer& AddLettering(SceneObject& parent, std::string name, const Lettering& lettering, Depth depth)
{
    // The object stands at the middle of the box, and the text starts empty, to be set later
    // through its child name.
    auto& object = AddChildAt(parent, std::move(name), lettering.box.Centre());
    auto& text = object.Add<TextRenderer>("", lettering.size, lettering.color);
    text.style.fitInto = lettering.box.Size();
    text.sortingLayer = depth.layer;
    text.order = depth.order;
    return text;
}

void AddStars(SceneObject& parent, Vec2 place, float width, Depth depth)
{
    // The strip is scaled evenly to the wanted width: 1.0 / 3.2 = 0.3125 for a customer's meter.
    const float scale = width / StarStripWidth;
    AddPicture(AddChildAt(parent, "EmptyStars", place).SetScale(scale), SignArt("stars_empty"), depth);

    auto& meter = AddChildAt(parent, "StarMeter", place).SetScale(scale);
    // The full strip lies one step in front of the empty one. StarMeter clips the renderer on its
    // own object, so it belongs here, and the empty stars show where the full ones are cut off.
    AddPicture(meter, SignArt("stars"), depth + 1);
    meter.Add<StarMeter>();
}

} // namespace zelmo::tepanyo
