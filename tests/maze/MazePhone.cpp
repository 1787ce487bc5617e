/*
 * Turns a drawn board into a running level and gives tests short ways to reach its tiles, its
 * clock and its messages. The constructor hands the phone a function that builds the scene, then
 * waits for the board, so a test can tap at once.
 */
#include "MazePhone.h"

#include "engine/scene/Time.h"
#include "maze/board/BoardFile.h"
#include "maze/scenes/MazeScenes.h"

namespace zelmo {

Board Drawn(std::string_view text)
{
    const BoardFile file = BoardFile::Parse(text);
    if (!file)
        throw std::runtime_error(file.error);
    return file.board;
}

void BuildMirrored(Scene& scene, const Board& board, Mirroring mirroring)
{
    BuildMazeLevel(scene, board, "Test", 7);
    auto& level = *Scene::FindFirst<GameController_PX>();
    // Must be off, or the level could choose its own mirroring over the flips set below.
    level.AllowRandomMirroring = false;
    level.TileGrid->HorizontalFlip = mirroring.horizontal;
    level.TileGrid->VerticalFlip = mirroring.vertical;
}

MazePhone::MazePhone(const Board& board, Mirroring mirroring, int game)
    : AppPhone([=](Scene& scene) { BuildMirrored(scene, board, mirroring); }, game)
{
    player.WaitForBoard();
}

Tile& MazePhone::TileAt(int x, int y)
{
    if (Tile* tile = Level().TileGrid->getTile({x, y}))
        return *tile;
    throw std::runtime_error("There is no tile at " + coordinateToKey({x, y}));
}

void MazePhone::WaitUntilSecond(float second)
{
    // The usual frame length is put back afterwards, so later short waits keep their precision.
    const double usualFrame = std::exchange(frameSeconds, 0.1);
    Run(Duration(second - Time::SinceLoad()));
    frameSeconds = usualFrame;
}

nlohmann::json MazePhone::SentOnce(const std::string& eventType)
{
    const auto messages = Messages(eventType);
    if (messages.size() != 1)
        throw std::runtime_error(fmt::format("{} was sent {} times", eventType, messages.size()));
    return messages.front();
}

} // namespace zelmo
