#pragma once

namespace zelmo {

/// Gives the front-end screen that has just been built a tab in its left margin, which opens its debug
/// operations. A screen that has none is left as it is.
void AddDebugButtons();

} // namespace zelmo
