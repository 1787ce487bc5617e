#pragma once

#include "engine/scene/SceneLoader.h"
#include "maze/board/Board.h"

namespace zelmo {

/// Every level of the maze, each once.
SceneList MazeScenes();

/// Turns a board into a level that messages call by that name and number.
void BuildMazeLevel(Scene& scene, const Board& board, const std::string& name, int number);

} // namespace zelmo
