#pragma once

/// The restaurant's sorting layers, from the back to the front.
namespace zelmo::tepanyo::sorting {

inline constexpr int Background = -1;
inline constexpr int Game = 0;
inline constexpr int UI = 1;

} // namespace zelmo::tepanyo::sorting
