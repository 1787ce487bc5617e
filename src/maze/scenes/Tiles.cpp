/*
 * Turns a Board into scene objects: AddTileGrid adds the shared lists of piece sprites, then the
 * grid, then one object for each board tile. A tile's look is put together from sprite names that
 * are derived from the board tile's part, robot, link group, bolts and piece. Wire, plate, glow
 * and screws hang on the tile and turn with it, while the link badge and the lid hang on a child
 * that carries LockWorldRotation.
 */
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextRenderer.h"
#include "engine/input/Collider2D.h"
#include "engine/scene/Scene.h"
#include "maze/grid/Grid.h"
#include "maze/grid/LinkedTile.h"
#include "maze/grid/LockWorldRotation.h"
#include "maze/grid/ShuffleBlockedController.h"
#include "maze/grid/Tile.h"
#include "maze/scenes/LevelPieces.h"
#include "maze/scenes/MazeLook.h"

namespace zelmo {
namespace {

using namespace maze_look;

// The sprite's name is the look, an underscore and the form's name, so each look needs one sprite
// for each piece form it is used with.
Sprite PieceSprite(std::string_view look, Piece piece)
{
    return TileSprite(fmt::format("{}_{}", look, FormOf(piece).name));
}

// The sprites stand in the order of PieceForms(), so an index means the same piece in each list
// that AddShapeLists fills.
std::vector<Sprite> AllPieces(std::string_view look)
{
    std::vector<Sprite> sprites;
    for (const PieceForm& form : PieceForms())
        sprites.push_back(PieceSprite(look, form.piece));
    return sprites;
}

void AddShapeLists(Scene& scene)
{
    auto& shapes = scene.Add("ShuffleBlockedController").Add<ShuffleBlockedController>();
    shapes.BlockerSolidCircle = AllPieces("solid_circle");
    shapes.BlockerSolidSquare = AllPieces("solid_square");
    shapes.BlockerSolidOctagon = AllPieces("solid_octagon");
    shapes.BlockerOutlineSquare = AllPieces("outline_square");
    shapes.BlockerOutlineOctagon = AllPieces("outline_octagon");
}

// A tile without a part gets the plain trace. A blocking part gets the circle, and the remaining
// parts share the square.
std::string_view WireLook(const BoardTile& design)
{
    if (design.part == BoardTile::Part::None)
        return "trace";
    return design.part == BoardTile::Part::Blocking ? "solid_circle" : "solid_square";
}

// The tests run from the strongest mark to the weakest: robot, link group, bolts. A bolted tile in
// link group 2 therefore gets "plate_link_2", and its bolts show only through the screws that
// AddLooks adds.
std::string PlateName(const BoardTile& design)
{
    if (design.robot != BoardTile::Robot::None)
        return design.robot == BoardTile::Robot::Red ? "plate_red" : "plate_blue";
    if (design.linkGroup != 0)
        return fmt::format("plate_link_{}", design.linkGroup);
    if (design.bolted)
        return design.piece == Piece::Blank ? "plate_chip" : "plate_bolted";
    return "plate";
}

void AddLink(SceneObject& upright, int group)
{
    SceneObject& badge = upright.AddChild("Link").At(-0.31F, 0.31F);
    badge.Add<SpriteRenderer>(TileSprite("link_badge"), Fittings);
    SceneObject& label = badge.AddChild("GroupIdentifier");
    label.Add<SpriteRenderer>(TileSprite("link_number"), GroupBadge);

    auto& link = badge.Add<LinkedTile>();
    link.Group = group;
    link.GroupIdentifier = label.Add<TextRenderer>("", 0.22F, Night);
    link.GroupIdentifier->order = GroupNumber;
    link.Linked_Blocked_Sprite = PieceSprite("linked", Piece::Blank);
    link.Linked_Endcap_Sprite = PieceSprite("linked", Piece::End);
    link.Linked_Straight_Sprite = PieceSprite("linked", Piece::Straight);
    link.Linked_Corner_Sprite = PieceSprite("linked", Piece::Corner);
    link.Linked_T_Sprite = PieceSprite("linked", Piece::Tee);
    link.Linked_Cross_Sprite = PieceSprite("linked", Piece::Cross);
}

void AddLooks(Tile& tile, const BoardTile& design)
{
    SceneObject& object = tile.Object();
    object.Add<SpriteRenderer>(PieceSprite(WireLook(design), design.piece), Wire);
    object.AddChild("Plate").Add<SpriteRenderer>(TileSprite(PlateName(design)), Plate);

    tile.glow = object.AddChild("Glow").Add<SpriteRenderer>(PieceSprite("glow", design.piece), Glow);
    // The glow starts hidden twice over, by its alpha and by its flag, so code that shows it has
    // to change both.
    tile.glow->color.a = 0;
    tile.glow->visible = false;

    // The screws object exists on each tile and is merely inactive on one that is not bolted, so
    // tile.screws is set either way.
    tile.screws = object.AddChild("Screws").SetActive(design.bolted);
    tile.screws->Add<SpriteRenderer>(TileSprite("screws"), Fittings);
}

void AddTile(SceneObject& grid, const BoardTile& design, MinigameController* minigame)
{
    constexpr float QuarterTurnClockwise = -90;
    SceneObject& object = grid.AddChild("Tile_" + coordinateToKey(design.point));
    object.SetLocalPosition({design.point.x, design.point.y, 0});
    // The rotation counts clockwise quarter turns, and clockwise is negative here: a rotation of 3
    // gives -270 degrees.
    object.SetLocalAngle(QuarterTurnClockwise * static_cast<float>(design.rotation));
    object.Add<Collider2D>();

    auto& tile = object.Add<Tile>();
    tile.Entrances = design.Entrances();
    tile.CannotRotate = !design.CanTurn();
    tile.BaseColor = NightTheme.mutedText;
    tile.HighlightColor = Lerp(White, Cyan, 0.2F);
    AddLooks(tile, design);

    SceneObject& upright = object.AddChild("Upright");
    upright.Add<LockWorldRotation>();
    // Group 0 means that the tile is not linked, so it gets no badge.
    if (design.linkGroup != 0)
        AddLink(upright, design.linkGroup);
    AddLid(upright, design, minigame);
}

} // namespace

Grid& AddTileGrid(Scene& scene, const Board& board, MinigameController* minigame)
{
    AddShapeLists(scene);
    auto& grid = scene.Add("Grid").Add<Grid>();
    grid.Solution = board.solution;
    for (const BoardTile& design : board.tiles)
        AddTile(grid.Object(), design, minigame);
    return grid;
}

} // namespace zelmo
