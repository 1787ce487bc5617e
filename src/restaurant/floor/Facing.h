#pragma once

#include "engine/scene/Math.h"

#include <string_view>

namespace zelmo {

/// Where the waiter looks, as seen on the screen.
enum class Facing { Down, DownLeft, DownRight, Up, UpLeft, UpRight, Left, Right };

inline constexpr int FacingCount = 8;

/// The name in the sprite sheets.
std::string_view FacingName(Facing facing);

/// The one of Up, Down, Left and Right in which to walk that way.
Facing FacingAlong(Vec2 direction);

} // namespace zelmo
