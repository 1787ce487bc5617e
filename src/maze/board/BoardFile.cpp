/*
 * Turns the text of a level into a `Board`, or reports the first fault with its line. A line with
 * a colon is a setting, and any other is a row of cells, each a glyph for piece and rotation
 * followed by marks. The helpers that take a glyph, mark or number cut it off the front of the
 * text they are given, so that the next one carries on from there. Rows are renumbered from the
 * bottom once their number is known, and the rules are checked last.
 */
#include "maze/board/BoardFile.h"

#include "engine/platform/Resources.h"
#include "maze/board/BoardRules.h"
#include "maze/board/Tokens.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace zelmo {
namespace {

using Lid = BoardTile::Lid;
using Part = BoardTile::Part;
using Robot = BoardTile::Robot;

const std::map<char, Lid> LidMarks{{'c', Lid::Cover}, {'m', Lid::Card}, {'h', Lid::Shutter},
                                   {'t', Lid::Timer}, {'g', Lid::Gate}, {'i', Lid::Ice}};
const std::map<char, Part> PartMarks{{'o', Part::Blocking}, {'s', Part::Conducting}};
const std::map<char, Robot> RobotMarks{{'R', Robot::Red}, {'B', Robot::Blue}};

// The first glyph that fits wins, so shapes that look alike after a turn get the smallest
// rotation: "│" is read as 0 and never as 2, and "┼" is always 0.
bool TakeGlyph(std::string_view& cell, BoardTile& tile)
{
    for (const PieceForm& form : PieceForms()) {
        for (int rotation = 0; rotation < QuartersPerTurn; ++rotation) {
            if (!cell.starts_with(form.glyphs[rotation]))
                continue;
            // These glyphs take several bytes each in UTF-8, so the glyph's own size is removed
            // and not one character.
            cell.remove_prefix(form.glyphs[rotation].size());
            tile.piece = form.piece;
            tile.rotation = rotation;
            return true;
        }
    }
    return false;
}

bool TakeNumber(std::string_view& marks, int least, int most, int& number)
{
    const std::string_view digits = marks.substr(0, marks.find_first_not_of("0123456789"));
    marks.remove_prefix(digits.size());
    // The fallback of -1 lies below both lower limits in use, 0 and 1, so an unreadable number
    // fails the range check too.
    number = ReadWhole(digits).value_or(-1);
    return number >= least && number <= most;
}

/// Refuses a mark of another kind, and a second one of this kind.
template <class Kind>
bool ApplyMark(char mark, const std::map<char, Kind>& meanings, Kind& setting)
{
    if (!meanings.contains(mark) || setting != Kind::None)
        return false;
    setting = meanings.at(mark);
    return true;
}

bool TakeMark(std::string_view& marks, BoardTile& tile)
{
    const char mark = marks.front();
    marks.remove_prefix(1);
    if (mark == '!') {
        tile.bolted = true;
        return true;
    }
    if (mark == 'L')
        return TakeNumber(marks, 1, BoardTile::LinkGroups, tile.linkGroup);
    // Only a card has a number after its mark: "m5" is a card with symbol 5, and "m12" is refused
    // because symbols end at 11.
    if (ApplyMark(mark, LidMarks, tile.lid))
        return tile.lid != Lid::Card || TakeNumber(marks, 0, BoardTile::Symbols - 1, tile.symbol);
    // A second lid also gets here and is refused, because the three maps share no letter. A new
    // mark has to keep them distinct.
    return ApplyMark(mark, PartMarks, tile.part) || ApplyMark(mark, RobotMarks, tile.robot);
}

std::optional<BoardTile> ReadTile(std::string_view cell)
{
    BoardTile tile;
    bool understood = TakeGlyph(cell, tile);
    // For example, "┌!L2" becomes a corner turned once, then bolted, then put in link group 2.
    while (understood && !cell.empty())
        understood = TakeMark(cell, tile);
    return understood ? std::optional(tile) : std::nullopt;
}

/// Rows are counted downwards here, because the number of rows is not known yet. Returns the fault, if any.
std::string ReadRow(std::string_view line, int row, Board& board)
{
    std::istringstream cells{std::string(line)};
    int column = 0;
    for (std::string cell; cells >> cell; ++column) {
        // An empty place adds no tile, but the loop still counts its column.
        if (cell == ".")
            continue;
        auto tile = ReadTile(cell);
        if (!tile)
            return fmt::format("\"{}\" is not a tile", cell);
        tile->point = {column, row};
        board.tiles.push_back(*tile);
    }
    return {};
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r";
    // In a text of blanks alone nothing is found, and the limit keeps the removal within the text.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // For an empty text the search gives `npos`, and adding 1 wraps it to 0, which leaves the
    // result empty.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

/// Returns the fault, if any.
std::string ReadSetting(std::string_view line, Board& board)
{
    const std::string_view name = Trimmed(TakeUntil(line, ':'));
    const std::string_view value = Trimmed(line);
    if (name == "solution")
        board.solution = value;
    else if (name == "tutorial" && std::ranges::count(LessonNames, value) > 0)
        board.tutorial = value;
    else if (name == "shutter time" && ReadWhole(value) > 0)
        board.shutterTime = static_cast<float>(*ReadWhole(value));
    else if (name == "hints" && (value == "on" || value == "off"))
        board.hints = value == "on";
    else
        return fmt::format("\"{}\" cannot be set to \"{}\"", name, value);
    return {};
}

void CountRowsUpwards(Board& board, int rows)
{
    for (BoardTile& tile : board.tiles) {
        // With 3 rows, the top one changes from 0 to 2 and the bottom one from 2 to 0. The robots'
        // points are copied afterwards, so that they hold the final row.
        tile.point.y = rows - 1 - tile.point.y;
        if (tile.robot == Robot::Red)
            board.red = tile.point;
        if (tile.robot == Robot::Blue)
            board.blue = tile.point;
    }
}

} // namespace

BoardFile BoardFile::Load(std::string_view sceneName)
{
    const std::string path = fmt::format("levels/maze/{}.txt", sceneName);
    const auto text = Resources::Read(path);
    BoardFile file = text ? Parse(*text) : BoardFile{{}, "the file cannot be read"};
    // Covers an unreadable file as well as a fault from `Parse`, which does not know the path.
    if (!file)
        file.error = fmt::format("{}: {}", path, file.error);
    return file;
}

BoardFile BoardFile::Parse(std::string_view text)
{
    Board board;
    int rows = 0;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = Trimmed(TakeUntil(text, '\n'));
        // Skipped lines still count in `number`, so that a fault names the line as an editor shows
        // it, but they take up no row.
        if (line.empty() || line.starts_with('#'))
            continue;
        const bool isSetting = line.find(':') != std::string_view::npos;
        // `rows` goes up only when a row is read, so a setting between two rows leaves no gap in
        // the board.
        const std::string fault = isSetting ? ReadSetting(line, board) : ReadRow(line, rows++, board);
        if (!fault.empty())
            return {{}, fmt::format("line {}: {}", number, fault)};
    }
    CountRowsUpwards(board, rows);
    return {board, FindBrokenRule(board)};
}

} // namespace zelmo
