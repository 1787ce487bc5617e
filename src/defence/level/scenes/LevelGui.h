#pragma once

#include "defence/level/scenes/LevelFile.h"

namespace zelmo {

class LevelController;

namespace drenchford {

/// Adds "GUICamera" with the HUD and the level-end buttons, and gives the controller its level-complete
/// screen.
SceneObject& AddLevelGui(Scene& scene, LevelController& level, const LevelFile& file);

} // namespace drenchford

} // namespace zelmo
