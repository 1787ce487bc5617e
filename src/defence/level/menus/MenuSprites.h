#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace zelmo {

/// The sheet of the HUD's and the menus' sprites.
inline constexpr std::string_view MenuSheet = "defence/menus";

inline Sprite MenuSprite(std::string_view name)
{
    return Sprite::Load(MenuSheet, name);
}

/// These do nothing when the child or its renderer is missing.
void ShowMenuSprite(const SceneObject& object, std::string_view spriteName);
void setChildSprite(const SceneObject& root, std::string_view path, std::string_view spriteName);
void setChildAnimatedSprite(const SceneObject& root, std::string_view path, std::string_view clip);
void setChildText(const SceneObject& root, std::string_view path, std::string text);
void setChildTextColor(const SceneObject& root, std::string_view path, std::string text, Color color);
void setChildActive(const SceneObject& root, std::string_view path, bool active);

/// As in "2:05".
std::string MinutesAndSeconds(float seconds);
/// The same, or nothing for the best time of a level that was never won.
std::string BestTimeText(float seconds);

} // namespace zelmo
