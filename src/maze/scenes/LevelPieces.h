#pragma once

/// The pieces from which `BuildMazeLevel` composes a level.

#include "maze/board/Board.h"

namespace zelmo {

class Grid;
class MinigameController;
class Scene;
class SceneObject;

/// With the backdrop and the drifting motes.
void AddMazeCamera(Scene& scene);
SceneObject& AddRobot(Scene& scene, BoardTile::Robot robot, GridPoint point);
void AddBonusPanel(Scene& scene);

/// The minigame is the one that melts the board's ice, if it has any.
Grid& AddTileGrid(Scene& scene, const Board& board, MinigameController* minigame);
/// Lays the tile's blocker, if it has one, on the part of the tile that stays upright.
void AddLid(SceneObject& upright, const BoardTile& design, MinigameController* minigame);

/// Takes one of `LessonNames`, or an empty name for none.
void AddLesson(SceneObject& canvas, std::string_view lesson);
MinigameController& AddReactionGame(SceneObject& canvas);
/// The buttons, the skip popup and the pause panel.
void AddMazeHud(SceneObject& canvas, bool withHint);

} // namespace zelmo
