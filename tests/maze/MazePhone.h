#pragma once

#include "maze/GameController_PX.h"
#include "maze/board/Board.h"
#include "maze/grid/Grid.h"
#include "maze/grid/Tile.h"
#include "support/app/AppPhone.h"
#include "support/players/MazePlayer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zelmo {

struct Mirroring {
    bool horizontal = false;
    bool vertical = false;
};

/// Throws when the drawing is refused.
Board Drawn(std::string_view text);
/// Builds the board as level 7, "Test", mirrored as given.
void BuildMirrored(Scene& scene, const Board& board, Mirroring mirroring);

/// A phone on which one maze board has appeared.
class MazePhone : public AppPhone {
public:
    MazePlayer player{*this};

    /// As a level of that game (a `GameInfo` number).
    explicit MazePhone(const Board& board, Mirroring mirroring = {}, int game = GameInfo::GAME_PX);
    explicit MazePhone(std::string_view drawing, Mirroring mirroring = {})
        : MazePhone(Drawn(drawing), mirroring)
    {
    }

    static GameController_PX& Level() { return *GameController_PX::Instance; }
    static Tile& TileAt(int x, int y);

    void TapTile(int x, int y) { player.Tap(TileAt(x, y)); }
    /// Lets game time pass, in long frames, until the level is so many seconds old.
    void WaitUntilSecond(float second);
    /// The message of that type that reached the server. Throws unless there is exactly one.
    nlohmann::json SentOnce(const std::string& eventType);
};

/// Matches a message that has all these keys with these values.
MATCHER_P(Carries, expected, "carries " + std::string(expected))
{
    const nlohmann::json wanted = nlohmann::json::parse(expected);
    for (const auto& [key, value] : wanted.items())
        if (!arg.contains(key) || arg[key] != value)
            return false;
    return true;
}

} // namespace zelmo
