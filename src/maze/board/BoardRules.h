#pragma once

#include "maze/board/Board.h"

namespace zelmo {

/// Why the board could not be played or won with its solution; empty when it can.
std::string FindBrokenRule(const Board& board);

} // namespace zelmo
