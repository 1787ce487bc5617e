/*
 * Keeps the table of wire shapes, built on first use, and looks up a tile's open sides and the
 * tile at a point.
 */
#include "maze/board/Board.h"

#include <algorithm>

namespace zelmo {

const std::vector<PieceForm>& PieceForms()
{
    using enum Direction;
    // `FormOf` uses the piece as an index, so a row out of order would hand out another piece's
    // form.
    static const std::vector<PieceForm> forms{
        {Piece::Blank, "blank", {}, {"□", "□", "□", "□"}},
        {Piece::End, "end", {North}, {"╵", "╶", "╷", "╴"}},
        {Piece::Straight, "straight", {North, South}, {"│", "─", "│", "─"}},
        {Piece::Corner, "corner", {North, East}, {"└", "┌", "┐", "┘"}},
        {Piece::Tee, "tee", {North, East, South}, {"├", "┬", "┤", "┴"}},
        {Piece::Cross, "cross", {North, East, South, West}, {"┼", "┼", "┼", "┼"}},
    };
    return forms;
}

const PieceForm& FormOf(Piece piece)
{
    return PieceForms()[static_cast<std::size_t>(piece)];
}

std::vector<Direction> BoardTile::Entrances() const
{
    // A blocking part closes all sides, whatever the piece, while a conducting one changes nothing
    // here.
    return FormOf(part == Part::Blocking ? Piece::Blank : piece).entrances;
}

const BoardTile* Board::TileAt(GridPoint point) const
{
    const auto found = std::ranges::find(tiles, point, &BoardTile::point);
    return found == tiles.end() ? nullptr : &*found;
}

} // namespace zelmo
