#pragma once

#include "engine/scene/SceneLoader.h"

namespace zelmo {

/// The programs. They share all code and differ in their scenes, by whose number `GameInfo` tells them apart.
enum class Product { Combined, Plexaro, Tepanyo, Drenchford, Developer };

/// The first scene opens, and carries the initializers.
SceneList ScenesOf(Product product);

/// The paths of the rules files of the product's games that are refused, each logged with the reason.
std::vector<std::string> RefusedRules(Product product);

/// The `GameInfo` number of the game that a scene belongs to; `GAME_NONE` for the front end's.
int GameOfScene(std::string_view sceneName);

} // namespace zelmo
