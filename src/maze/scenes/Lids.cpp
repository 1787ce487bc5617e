/*
 * Puts the blocker that a tile's design asks for onto the tile. `AddLid` chooses by the kind of
 * lid, and `AddBlocker` makes the child object with sprite, collider and component. The helpers
 * for cards, timers and shutters then add icons, symbols or a countdown and hand them to that
 * component.
 */
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "maze/blockers/FrozenBlocker.h"
#include "maze/blockers/HiddenBlocker.h"
#include "maze/blockers/MemoryBlocker.h"
#include "maze/blockers/RevealBlocker.h"
#include "maze/blockers/TimedBlocker.h"
#include "maze/minigame/MinigameController.h"
#include "maze/scenes/LevelPieces.h"
#include "maze/scenes/MazeLook.h"

namespace zelmo {
namespace {

using namespace maze_look;

/// A lid is drawn with a lip below, so the middle of its face lies this much higher.
constexpr float FaceY = 0.03F;

template <class Kind>
Kind& AddBlocker(SceneObject& upright, std::string_view sprite)
{
    SceneObject& object = upright.AddChild("Blocker");
    object.Add<SpriteRenderer>(BlockerSprite(sprite), Lid);
    // The same order as the sprite's, so that touch and drawing agree on what lies on top.
    object.Add<Collider2D>().order = Lid;
    return object.Add<Kind>();
}

SceneObject& AddIcon(const Blocker& blocker, std::string name, std::string_view sprite)
{
    SceneObject& icon = blocker.Object().AddChild(std::move(name)).At(0, FaceY);
    icon.Add<SpriteRenderer>(BlockerSprite(sprite), LidIcon);
    return icon;
}

/// An image in the world that empties like a clock.
Image& AddCountdown(SceneObject& parent, std::string_view spriteName, float y, Order order)
{
    const Sprite sprite = BlockerSprite(spriteName);
    // The canvas is laid out in pixels, and the scale brings it back to world units: an image of
    // 150 pixels at 100 pixels per unit becomes 1.5 units wide.
    SceneObject& object = parent.AddChild("Countdown").At(0, y).SetScale(1 / sprite.PixelsPerUnit());
    auto& canvas = object.Add<Canvas>(sprite.PixelSize());
    canvas.screenOverlay = false;
    canvas.order = order;

    auto& image = object.AddChild("Image").Add<Image>(sprite);
    image.fillFrom = FillFrom::CounterClockwise;
    return image;
}

void AddMemoryCard(SceneObject& upright, int symbol)
{
    auto& card = AddBlocker<MemoryBlocker>(upright, "card");
    card.IconTransform = AddIcon(card, "Icon", "question");
    // It has no picture yet; its order puts it in front of the question mark.
    card.SymbolRenderer = card.Object().AddChild("Symbol").Add<SpriteRenderer>(Sprite(), CardFace);
    card.SymbolIndex = symbol;
    // Filled in index order, so that entry 3 holds "symbol_3".
    for (int index = 0; index < BoardTile::Symbols; ++index)
        card.SymbolImages.push_back(BlockerSprite(fmt::format("symbol_{}", index)));
}

void AddTimer(SceneObject& upright)
{
    auto& timer = AddBlocker<TimedBlocker>(upright, "timer");
    timer.TimerSprite = AddIcon(timer, "Timer", "hourglass");
    timer.BlockedSprite = AddIcon(timer, "Blocked", "padlock");
    timer.CountdownImage = AddCountdown(timer.Object(), "countdown_ring", FaceY, LidIcon);
}

void AddShutter(SceneObject& upright)
{
    auto& shutter = AddBlocker<HiddenBlocker>(upright, "shutter");
    // The countdown hangs on the tile's part and not on the shutter, so it stays in place if the
    // shutter moves or is hidden. Its order puts it behind the wires, while a timer's ring lies on
    // the lid.
    shutter.CountdownImage = AddCountdown(upright, "countdown_frame", 0, Countdown);
}

} // namespace

void AddLid(SceneObject& upright, const BoardTile& design, MinigameController* minigame)
{
    switch (design.lid) {
    case BoardTile::Lid::None:
        break;
    case BoardTile::Lid::Cover:
        AddBlocker<Blocker>(upright, "cover");
        break;
    case BoardTile::Lid::Card:
        AddMemoryCard(upright, design.symbol);
        break;
    case BoardTile::Lid::Shutter:
        AddShutter(upright);
        break;
    case BoardTile::Lid::Timer:
        AddTimer(upright);
        break;
    case BoardTile::Lid::Gate:
        AddBlocker<RevealBlocker>(upright, "gate");
        break;
    case BoardTile::Lid::Ice:
        // `BuildMazeLevel` makes one game for the whole board and passes null where no tile has
        // ice, so no other case may rely on the pointer.
        AddBlocker<FrozenBlocker>(upright, "ice").LinkedMinigame = minigame;
        break;
    }
}

} // namespace zelmo
