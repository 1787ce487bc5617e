/*
 * Holds the colours, theme, sheet names and drawing orders for the level's builders, so that parts
 * built separately match in look and stack in one sequence. The small loaders at the end each fix
 * one sheet, and callers give just the sprite's name.
 */
#pragma once

#include "core/widgets/Theme.h"
#include "engine/draw/Sprite.h"

/// What the builders of a maze level share.
namespace zelmo::maze_look {

inline constexpr Color Night = Color::Hex(0x101A33);
inline constexpr Color Cyan = Color::Hex(0x46E0F5);
inline constexpr Color Amber = Color::Hex(0xFFC247);
inline constexpr Color Paper = Color::Hex(0xF4F8FF);

inline constexpr Theme NightTheme = Theme{.text = Paper,
                                          .mutedText = Color::Hex(0xB4C3E6),
                                          .background = Night,
                                          .surface = Color::Hex(0x172549),
                                          .outline = Color::Hex(0x5876BE),
                                          .primary = Cyan,
                                          .onPrimary = Night,
                                          .scrim = Color::Hex(0x060B1A, 0.8F),
                                          .shadow = Black.WithAlpha(0.4F),
                                          .popupWidth = 380}
                                        .ForLandscape();

// `LoadSheets` in MazeScenes.cpp lists these five one by one, so a new sheet has to be added there
// to be loaded with them.
inline constexpr std::string_view BackdropSheet = "maze/backdrop";
inline constexpr std::string_view BlockerSheet = "maze/blockers";
inline constexpr std::string_view HudSheet = "maze/hud";
inline constexpr std::string_view RobotSheet = "maze/robots";
inline constexpr std::string_view TileSheet = "maze/tiles";

/// Drawing orders, from the back to the front.
enum Order {
    // The values count up from 0 by position, so a new layer goes in where it is to be drawn, and
    // those after it move up by one.
    Backdrop,
    Motes,
    Plate,
    // Used for the frame of a shutter; the ring of a timer uses `LidIcon`.
    Countdown,
    Glow,
    Wire,
    Fittings,
    GroupBadge,
    GroupNumber,
    Lid,
    LidIcon,
    CardFace,
    Rings,
    Robots,
    Stars,
};

inline Sprite BlockerSprite(std::string_view name)
{
    return Sprite::Load(BlockerSheet, name);
}

inline Sprite HudSprite(std::string_view name)
{
    return Sprite::Load(HudSheet, name);
}

inline Sprite TileSprite(std::string_view name)
{
    return Sprite::Load(TileSheet, name);
}

} // namespace zelmo::maze_look
