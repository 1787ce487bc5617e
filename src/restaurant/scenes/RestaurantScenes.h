#pragma once

#include "engine/scene/SceneLoader.h"

namespace zelmo {

namespace tepanyo {

/// One level; which one, the `LevelManager` says.
void BuildGame(Scene& scene);
void BuildTutorial(Scene& scene);
/// A title screen, which only the developers' program has: the products start from the front end.
void BuildTitle(Scene& scene);

} // namespace tepanyo

/// "Tutorial" and "Game".
SceneList RestaurantScenes();

} // namespace zelmo
