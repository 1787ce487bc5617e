#pragma once

#include "maze/board/Board.h"

namespace zelmo {

/// What reading a board file gave: the board, or why it was refused.
struct BoardFile {
    Board board;
    std::string error; ///< empty on success

    /// The board of that scene, from Resources/levels/maze. An error names the file.
    static BoardFile Load(std::string_view sceneName);
    static BoardFile Parse(std::string_view text);

    explicit operator bool() const { return error.empty(); }
};

} // namespace zelmo
