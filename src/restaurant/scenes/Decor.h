#pragma once

/// The colours, pictures and small pieces from which the restaurant's scenes are built.

#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextRenderer.h"
#include "restaurant/Emotion.h"
#include "restaurant/SortingLayers.h"

namespace zelmo {
class Scene;
}

namespace zelmo::tepanyo {

inline constexpr Color Dark = Color::Hex(0x3A2318);
inline constexpr Color Cream = Color::Hex(0xFFF1D6);
inline constexpr Color Gold = Color::Hex(0xFFC53D);
inline constexpr Color Red = Color::Hex(0xB93622);

inline constexpr float VeilOpacity = 0.65F;

/// The width of the star strip as drawn, and the width and height of the meter in front of a customer.
inline constexpr float StarStripWidth = 3.2F;
inline constexpr float PatienceStarsWidth = 1.0F;
inline constexpr Vec2 PatiencePlaqueSize{1.12F, 0.28F};

/// Where something is drawn among the rest.
struct Depth {
    int layer = sorting::Game;
    int order = 0;

    /// So many steps further to the front.
    constexpr Depth operator+(int steps) const { return {layer, order + steps}; }
};

/// A box by its middle and its size.
inline Rect Box(float x, float y, float width, float height)
{
    return Rect::Around({x, y}, {width, height});
}

Sprite RoomArt(std::string_view name);
Sprite SignArt(std::string_view name);
Sprite StationArt(Emotion emotion);

/// The camera and the room behind everything.
void AddRoom(Scene& scene);

SceneObject& AddChildAt(SceneObject& parent, std::string name, Vec2 place);
SpriteRenderer& AddPicture(SceneObject& object, Sprite sprite, Depth depth);
/// A child with one of the stretchable boards.
SceneObject& AddBoard(SceneObject& parent, std::string_view art, Vec2 size, Depth depth);

/// A text that shrinks to fit its box.
struct Lettering {
    float size;
    Color color;
    Rect box;
};

TextRenderer& AddLettering(SceneObject& parent, std::string name, const Lettering& lettering, Depth depth);

/// The child "StarMeter" over five empty stars. It takes two steps of depth.
void AddStars(SceneObject& parent, Vec2 place, float width, Depth depth);

} // namespace zelmo::tepanyo
