#pragma once

#include "defence/level/buttons/SpriteButton.h"
#include "defence/level/menus/MenuSprites.h"
#include "engine/draw/SpriteClips.h"
#include "engine/draw/TextRenderer.h"
#include "engine/scene/Scene.h"

namespace zelmo::drenchford {

// The pieces of the HUD and the menus. At equal depth, what is added later is drawn in front.

/// A level's HUD lies far above its world, before a camera of its own.
inline constexpr Vec3 GuiPlace{0, 200, 0};
inline constexpr int GuiLayer = 5;

inline constexpr Color Chalk = Color::Hex(0xF4F8F2);
inline constexpr Color Gold = Color::Hex(0xFFD766);
inline constexpr Color Ink = Color::Hex(0x1B2240);
inline constexpr float BodySize = 1.5F;
inline constexpr float HeadingSize = 2.4F;
inline constexpr float ButtonSpacing = 5;

/// The camera of a level's world, or of a menu.
SceneObject& AddMainCamera(Scene& scene);

SpriteRenderer& AddPicture(SceneObject& parent, std::string name, std::string_view sprite, Vec2 place);
/// A nine-slice sprite, stretched to that size.
SceneObject& AddPanel(SceneObject& parent, std::string name, std::string_view sprite, Vec2 place, Vec2 size);
/// Darkens all that is behind it.
SceneObject& AddCover(SceneObject& parent, std::string name, float opacity);
SpriteClips& AddClips(SceneObject& object, std::string_view sheet, std::string_view clip);
SpriteClips& AddProfessor(SceneObject& parent, Vec2 place, std::string_view clip);

/// A centred text. With a `box` it wraps and shrinks to stay inside.
TextRenderer& AddText(SceneObject& object, std::string text, float size, Vec2 box = {});
TextRenderer& AddText(SceneObject& parent, std::string name, Vec2 place, std::string text, float size,
                      Vec2 box = {});
/// The same for a text key.
TextRenderer& AddCaption(SceneObject& parent, std::string_view key, Vec2 place, float size, Vec2 box);
/// Makes a text readable on any background.
TextRenderer& Outlined(TextRenderer& text);

/// Makes the object answer touches within that size.
SpriteButton& MakeTouchable(SceneObject& object, Vec2 size);
SceneObject& AddButton(SceneObject& parent, std::string name, std::string_view sprite, Vec2 place);
SceneObject& AddWideButton(SceneObject& parent, std::string name, std::string_view textKey, Vec2 place,
                           std::string_view sprite = "wide_button");
/// A button that slides out from behind `owner`. "Rollout" is appended to its name.
SceneObject& AddRollout(SceneObject& owner, const std::string& name, std::string_view sprite, Vec2 place);
/// "Settings", from which the sound, music and vibration switches roll out to the right.
void AddSettings(SceneObject& parent, Vec2 place);

/// One page of a lesson: a text beside a clip of one of the game's sheets.
struct Slide {
    std::string text; ///< a text key
    std::string sheet;
    std::string clip;
};

/// A chalkboard that turns through the slides.
SceneObject& AddSlidePanel(SceneObject& parent, std::string name, Vec2 place,
                           const std::vector<Slide>& slides);

} // namespace zelmo::drenchford
