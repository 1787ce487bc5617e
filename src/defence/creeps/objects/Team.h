#pragma once

#include <string_view>

namespace zelmo {

/// Whose side a track object is on. The fire creatures are `Combustible`.
enum class Team { Liquonian, Combustible, Plantoid, Neutral };

enum class Size { Small, Medium, Large, Extra_Large };

/// The server reads these names.
constexpr std::string_view NameOf(Team team)
{
    constexpr std::string_view Names[] = {"Liquonian", "Combustible", "Plantoid", "Neutral"};
    return Names[static_cast<int>(team)];
}

constexpr std::string_view NameOf(Size size)
{
    constexpr std::string_view Names[] = {"Small", "Medium", "Large", "Extra_Large"};
    return Names[static_cast<int>(size)];
}

} // namespace zelmo
