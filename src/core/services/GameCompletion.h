#pragma once

namespace zelmo {

/// The one way out of a game that the player has played through, for all three games: the game counts as
/// completed in this run and, unless the player is a guest, in the saved data; the maze's level count starts
/// again; and the front end opens after the turn to portrait. `game` is one of `GameInfo`'s game numbers.
void CompleteGameAndReturn(int game, bool isGuest);

} // namespace zelmo
