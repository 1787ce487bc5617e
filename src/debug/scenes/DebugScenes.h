#pragma once

#include "engine/scene/SceneLoader.h"

namespace zelmo {

/// The debug scenes that need the services of that game (a `GameInfo` number), or with `GAME_NONE` those that
/// need none.
SceneList DebugScenesOfGame(int game);

/// The front end's scenes with their debug buttons.
SceneList WithDebugButtons(SceneList frontEnd);

} // namespace zelmo
