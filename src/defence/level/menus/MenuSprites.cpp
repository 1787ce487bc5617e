/*
 * Finds children by path and sets their sprite, clip, text, colour or visibility, skipping those
 * that are missing, so that screens with different layouts can share the same calls. It also turns
 * seconds into the times that the menus print.
 */
#include "defence/level/menus/MenuSprites.h"

#include "core/save/GameData.h"
#include "engine/draw/SpriteClips.h"
#include "engine/draw/TextRenderer.h"

#include <fmt/format.h>

namespace zelmo {

void ShowMenuSprite(const SceneObject& object, std::string_view spriteName)
{
    if (auto* renderer = object.Get<SpriteRenderer>())
        renderer->sprite = MenuSprite(spriteName);
}

void setChildSprite(const SceneObject& root, std::string_view path, std::string_view spriteName)
{
    if (const SceneObject* child = root.Find(path))
        ShowMenuSprite(*child, spriteName);
}

void setChildAnimatedSprite(const SceneObject& root, std::string_view path, std::string_view clip)
{
    if (auto* clips = root.Find<SpriteClips>(path))
        clips->Play(clip);
}

void setChildText(const SceneObject& root, std::string_view path, std::string text)
{
    if (auto* display = root.Find<TextRenderer>(path))
        display->text = std::move(text);
}

void setChildTextColor(const SceneObject& root, std::string_view path, std::string text, Color color)
{
    setChildText(root, path, std::move(text));
    if (auto* display = root.Find<TextRenderer>(path))
        display->color = color;
}

void setChildActive(const SceneObject& root, std::string_view path, bool active)
{
    if (SceneObject* child = root.Find(path))
        child->SetActive(active);
}

std::string MinutesAndSeconds(float seconds)
{
    // The cast drops the fraction, so 125.9 becomes 125 and then "2:05". Minutes are not carried
    // into hours: 3600 gives "60:00".
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string BestTimeText(float seconds)
{
    // A fresh LevelData holds the time that stands for "never won", so only a time strictly below
    // it is printed.
    return seconds < LevelData().bestTime ? MinutesAndSeconds(seconds) : "";
}

} // namespace zelmo
