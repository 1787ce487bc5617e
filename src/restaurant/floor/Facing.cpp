/*
 * Turns facings into picture names, and directions into one of the four straight facings.
 */
#include "restaurant/floor/Facing.h"

#include <array>

namespace zelmo {

std::string_view FacingName(Facing facing)
{
    // Must keep the order of Facing, whose value is the index.
    static constexpr std::array<std::string_view, FacingCount> Names{
        "Down", "DownLeft", "DownRight", "Up", "UpLeft", "UpRight", "Left", "Right"};
    return Names.at(static_cast<std::size_t>(facing));
}

Facing FacingAlong(Vec2 direction)
{
    // The longer part wins: (1, -3) gives Down and (3, -1) gives Right. A tie counts as sideways,
    // so (2, 2) gives Right.
    if (std::abs(direction.y) > std::abs(direction.x))
        return direction.y > 0 ? Facing::Up : Facing::Down;
    return direction.x > 0 ? Facing::Right : Facing::Left;
}

} // namespace zelmo
