#pragma once

#include "maze/board/GridPoint.h"
#include "support/Phone.h"

namespace zelmo {

class Blocker;
class MemoryBlocker;
class Tile;

/// Plays Plexaro by touch alone. It knows each board's solution and what lies under the cards.
class MazePlayer {
public:
    explicit MazePlayer(Phone& phone) : phone(phone) {}

    /// Plays every level until the game has handed back to the front end, and says whether it got there.
    [[nodiscard]] bool PlayGame();
    /// Plays the open level until the path is found, and says whether it was.
    [[nodiscard]] bool WinLevel();
    /// Waits until the tiles have appeared.
    void WaitForBoard();

    void Tap(const Tile& tile);
    /// With the reaction game open: holds the home button until the letters show.
    [[nodiscard]] bool CallUpLetters();
    /// Taps the vowel, or a consonant.
    void Answer(bool correctly);

private:
    void MakeMove(const SolutionPath& step);
    void Open(Blocker& blocker);
    void Match(const MemoryBlocker& card);
    void Melt();

    Phone& phone;
};

} // namespace zelmo
