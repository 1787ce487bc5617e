#pragma once

#include <string>

namespace zelmo {

/// Loads a scene in the background and opens it as soon as it is there.
void OpenScene(const std::string& sceneName, bool showLoadScreen = false);

/// Leaves Drenchford for the app's landing screen.
void ReturnToLanding();

} // namespace zelmo
