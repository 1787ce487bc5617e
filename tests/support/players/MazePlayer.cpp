/*
 * Wins maze levels by following the grid's own solution. It looks for the first tile of the plan
 * that is blocked or wrongly turned, makes one move on it and looks again from the start, until
 * the level moves on. Blocked tiles are opened in the way their kind of blocker asks for, be it a
 * tap, a matching pair or the minigame with letters. The board must have finished its intro before
 * the plan is made.
 */
#include "support/players/MazePlayer.h"

#include "engine/draw/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "maze/GameController_PX.h"
#include "maze/blockers/FrozenBlocker.h"
#include "maze/blockers/HiddenBlocker.h"
#include "maze/blockers/MemoryBlocker.h"
#include "maze/blockers/RevealBlocker.h"
#include "maze/grid/Grid.h"
#include "maze/grid/Tile.h"
#include "maze/minigame/TavikButtons.h"
#include "maze/minigame/TavikMinigame.h"

namespace zelmo {
namespace {

// Counts passes of the loop in WinLevel, including those that only wait a frame once the whole
// plan is in place.
constexpr int MostMoves = 300;
constexpr auto LidAnimation = 550ms;

Tile& TileOf(const SolutionPath& step)
{
    return *GameController_PX::Instance->TileGrid->getTile(step.Coord);
}

bool IsInPlace(const SolutionPath& step)
{
    // Rotations may count past a full turn: 5 quarters match a solution of 1, as the difference of
    // 4 leaves no remainder. A frozen tile is not in place even if it is turned right.
    return !TileOf(step).IsFrozen() && (TileOf(step).Rotations - step.Rotation) % QuartersPerTurn == 0;
}

/// From Red to Blue, so that gates open on the way, but with the shutters last, because they close again.
std::vector<SolutionPath> PlanOfWork()
{
    auto steps = GameController_PX::Instance->TileGrid->MirroredSolution();
    std::ranges::reverse(steps);
    // The partition is stable, so both groups keep their order from Red to Blue.
    std::ranges::stable_partition(steps, [](const SolutionPath& step) {
        return !TileOf(step).Object().GetInChildren<HiddenBlocker>();
    });
    return steps;
}

Vec2 CentreOf(const UiWidget& widget)
{
    return widget.Box().ScreenBounds().Centre();
}

} // namespace

bool MazePlayer::PlayGame()
{
    // The wait lasts until this level's controller is gone; only then does the loop ask for the
    // next one.
    while (const Ref<GameController_PX> level = GameController_PX::Instance)
        if (!WinLevel() || !phone.Until([&] { return !level; }))
            return false;
    return true;
}

bool MazePlayer::WinLevel()
{
    WaitForBoard();
    const GameController_PX& level = *GameController_PX::Instance;
    const auto plan = PlanOfWork();
    for (int move = 0; move < MostMoves && !level.IsTransitioning(); ++move) {
        // Searching from the start each time catches a tile that has closed again since its turn.
        const auto next = std::ranges::find_if_not(plan, IsInPlace);
        if (next == plan.end())
            phone.Step();
        else
            MakeMove(*next);
    }
    return level.Victory;
}

void MazePlayer::WaitForBoard()
{
    constexpr float IntroSeconds = 1.7F;
    // Waits only for what is left: 0.5 s after loading that is 1.2 s, and later than 1.7 s
    // nothing.
    phone.Run(Phone::Duration(std::max(IntroSeconds - Time::SinceLoad(), 0.0F)));
}

void MazePlayer::MakeMove(const SolutionPath& step)
{
    const Tile& tile = TileOf(step);
    if (tile.IsFrozen())
        Open(*tile.Object().GetInChildren<Blocker>());
    else
        Tap(tile);
}

void MazePlayer::Tap(const Tile& tile)
{
    phone.TapAt(Camera::Main()->WorldToScreen(tile.Object().Position()));
}

void MazePlayer::Open(Blocker& blocker)
{
    // A RevealBlocker gets no tap of its own here and is only waited for.
    if (!blocker.Get<RevealBlocker>())
        Tap(blocker.GetParent());
    if (const auto* card = blocker.Get<MemoryBlocker>())
        Match(*card);
    if (blocker.Get<FrozenBlocker>())
        Melt();
    // If it does not open in time, WinLevel finds the same tile again and retries.
    if (phone.Until([&] { return !blocker.IsFrozen(); }))
        phone.Run(LidAnimation);
}

void MazePlayer::Match(const MemoryBlocker& card)
{
    for (const MemoryBlocker* other : Scene::FindAll<MemoryBlocker>())
        if (other != &card && other->IsFrozen() && other->SymbolIndex == card.SymbolIndex)
            return Tap(other->GetParent());
}

void MazePlayer::Melt()
{
    if (CallUpLetters())
        Answer(true);
}

bool MazePlayer::CallUpLetters()
{
    const auto* game = Scene::FindFirst<TavikMinigame>();
    if (!game || !phone.Until([&] { return game->HomeButton->IsOn(); }))
        return false;
    // The home button is held until the first letter shows, and let go even if none does.
    phone.Press(CentreOf(*game->HomeButton));
    const bool lettersShow = phone.Until([&] { return game->Buttons.front()->ButtonLabel->IsOn(); });
    phone.Release();
    return lettersShow;
}

void MazePlayer::Answer(bool correctly)
{
    for (const TavikButton* button : Scene::FindAll<TavikButton>()) {
        // A right answer is a label with a vowel: true taps the first such button, false the first
        // without one.
        const bool isVowel = button->ButtonLabel->text.find_first_of("AEIOU") != std::string::npos;
        if (isVowel == correctly)
            return phone.TapAt(CentreOf(*button));
    }
}

} // namespace zelmo
