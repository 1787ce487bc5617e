#pragma once

#include <string>
#include <string_view>

namespace zelmo {

/// Joins Arabic letters into their presentation forms and puts each line into visual order, left to right.
/// A line without Arabic letters, or one that is shaped already, comes back unchanged.
std::string ShapeArabic(std::string_view text);

/// Whether a line holds Arabic presentation forms, which means that it is in visual order.
bool IsShapedArabic(std::string_view line);

} // namespace zelmo
