#pragma once

#include "maze/board/GridPoint.h"

#include <array>

namespace zelmo {

/// The shape of a tile's wire.
enum class Piece { Blank, End, Straight, Corner, Tee, Cross };

/// What there is to know about a piece.
struct PieceForm {
    Piece piece;
    std::string_view name;            ///< as in the names of its sprites
    std::vector<Direction> entrances; ///< before it is turned
    /// How a board file draws it after 0 to 3 quarter turns.
    std::array<std::string_view, QuartersPerTurn> glyphs;
};

/// In the order of `Piece`.
const std::vector<PieceForm>& PieceForms();
const PieceForm& FormOf(Piece piece);

/// One tile as its designer placed it.
struct BoardTile {
    /// The blocker that lies on the tile.
    enum class Lid { None, Cover, Card, Shutter, Timer, Gate, Ice };
    /// A shape that is soldered onto the wire.
    enum class Part { None, Blocking, Conducting };
    enum class Robot { None, Red, Blue };

    static constexpr int Symbols = 12;
    static constexpr int LinkGroups = 4;

    GridPoint point;
    Piece piece = Piece::Blank;
    int rotation = 0; ///< quarter turns clockwise
    bool bolted = false;
    Lid lid = Lid::None;
    int symbol = 0;    ///< of a card, from 0
    int linkGroup = 0; ///< from 1; 0 when it is not linked
    Part part = Part::None;
    Robot robot = Robot::None;

    /// Its open sides before it is turned.
    std::vector<Direction> Entrances() const;
    bool CanTurn() const { return !bolted && robot == Robot::None; }
};

/// The lessons that a board may show along its edge.
inline constexpr std::array<std::string_view, 12> LessonNames{"basics",    "reminder", "bolts",  "parts",
                                                              "new_parts", "cards",    "covers", "gates",
                                                              "shutters",  "timers",   "ice",    "links"};

/// A level's design; docs/plexaro.md describes its file.
struct Board {
    std::vector<BoardTile> tiles; ///< row by row, from the top left
    GridPoint red;
    GridPoint blue;
    std::string solution; ///< from Blue to Red
    std::string tutorial; ///< the name of the lesson that is shown, or empty
    std::optional<float> shutterTime;
    bool hints = true;

    /// Null where there is none.
    const BoardTile* TileAt(GridPoint point) const;
};

} // namespace zelmo
