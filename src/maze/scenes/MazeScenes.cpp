/*
 * Turns the list of levels into scenes that are built when they are asked for. Each entry of
 * `MazeScenes` carries a function that loads the board's file and passes the board to
 * `BuildMazeLevel`, which assembles the level from its pieces and ties them to the controller.
 */
#include "maze/scenes/MazeScenes.h"

#include "core/widgets/Widgets.h"
#include "engine/draw/Sheet.h"
#include "engine/scene/Scene.h"
#include "maze/GameController_PX.h"
#include "maze/LevelController_PX.h"
#include "maze/LevelInfo.h"
#include "maze/board/BoardFile.h"
#include "maze/grid/Grid.h"
#include "maze/scenes/LevelPieces.h"
#include "maze/scenes/MazeLook.h"

namespace zelmo {
namespace {

using namespace maze_look;

void BuildFromFile(Scene& scene, const std::string& name, int number)
{
    // A file that fails to load counts as false; the error is logged and nothing is added to the
    // scene.
    if (const BoardFile file = BoardFile::Load(name))
        BuildMazeLevel(scene, file.board, name, number);
    else
        Log::Error("{}", file.error);
}

void LoadSheets()
{
    for (const std::string_view sheet : {BackdropSheet, BlockerSheet, HudSheet, RobotSheet, TileSheet})
        Sheet::Load(sheet);
}

} // namespace

SceneList MazeScenes()
{
    SceneList scenes;
    const auto names = LevelController_PX::levelLookup();
    for (int number = 0; number < std::ssize(names); ++number) {
        const std::string name(names[number]);
        // Where a name comes up again the first one counts: A, B, A gives A with number 0 and B
        // with number 1.
        if (std::ranges::count(scenes, name, &SceneEntry::name) == 0)
            scenes.push_back({name, [=](Scene& scene) { BuildFromFile(scene, name, number); }, LoadSheets});
    }
    return scenes;
}

void BuildMazeLevel(Scene& scene, const Board& board, const std::string& name, int number)
{
    auto& info = scene.Add("LevelInfo").Add<LevelInfo>();
    info.LevelName = name;
    info.LevelID = number;

    AddMazeCamera(scene);
    AddBonusPanel(scene);
    SceneObject& canvas = AddCanvas(scene, Orientation::Landscape, NightTheme);
    AddLesson(canvas, board.tutorial);
    const bool hasIce = std::ranges::count(board.tiles, BoardTile::Lid::Ice, &BoardTile::lid) > 0;
    // The game is made before the grid, because the ice lids are given a pointer to it.
    MinigameController* minigame = hasIce ? &AddReactionGame(canvas) : nullptr;
    AddMazeHud(canvas, board.hints);
    Grid& grid = AddTileGrid(scene, board, minigame);

    // It starts last: the pause button unlocks the board when it starts, which would undo the opening lock.
    auto& controller = scene.Add("GameController_PX").Add<GameController_PX>();
    controller.TileGrid = grid;
    controller.StartPoint = AddRobot(scene, BoardTile::Robot::Red, board.red);
    controller.EndPoint = AddRobot(scene, BoardTile::Robot::Blue, board.blue);
    // A board without a shutter time keeps the controller's own default.
    controller.HiddenBlockerTime = board.shutterTime.value_or(controller.HiddenBlockerTime);
}

} // namespace zelmo
