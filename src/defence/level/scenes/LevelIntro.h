#pragma once

#include "defence/level/scenes/LevelFile.h"

namespace zelmo {

class Contraption;
class LevelController;

namespace drenchford {

/// The timeline that opens a level: its name, a look at the far end, the professor's lesson and the goal.
void AddIntro(Scene& scene, SceneObject& gui, const LevelFile& file);

/// A hand that shows the flick, from the start of play until the first balloon flies.
void AddFlickHint(SceneObject& parent, LevelController& level, Contraption& contraption);

} // namespace drenchford

} // namespace zelmo
