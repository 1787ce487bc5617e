/*
 * One shared reference holds the card that waits face up. A tap turns a card up and either stores
 * it there or takes the stored one out and compares the two, which open or turn back together
 * after `RevealDelay`. Tapping the waiting card again only turns it down.
 */
#include "maze/blockers/MemoryBlocker.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "maze/LevelMessages.h"
#include "maze/RandomizeArray.h"
#include "maze/SoundManager_PX.h"
#include "maze/grid/Tile.h"

#include <numeric>

namespace zelmo {

void MemoryBlocker::OnStart()
{
    Blocker::OnStart();
    Lay(false);
}

void MemoryBlocker::OnPointerRelease()
{
    // A matched card stays blocked until its delay is over, so `revealed` has to keep it from
    // being tapped meanwhile.
    if (!TakesTaps() || revealed)
        return;
    QueueLevelMessage<LevelEvent_Concentration_Clicked>(GetParent().GetID(), std::to_string(SymbolIndex));

    // It may still be about to turn back from a mismatch.
    CancelCalls();
    // Emptied before the comparison, so that a third card tapped during the delay starts a pair of
    // its own.
    MemoryBlocker* first = std::exchange(RevealedMemoryBlocker, nullptr);
    if (first == this) {
        HideSuit();
        return;
    }
    RevealSuit();
    if (first)
        CompareWith(*first);
    else
        RevealedMemoryBlocker = this;
}

void MemoryBlocker::CompareWith(MemoryBlocker& first)
{
    const bool match = first.SymbolIndex == SymbolIndex;
    for (MemoryBlocker* card : {&first, this}) {
        card->revealed = match;
        card->After(RevealDelay, [card, match] { match ? card->Unfreeze() : card->HideSuit(); });
    }
    if (match)
        SoundManager_PX::Play(SoundType_PX::Match_01);
}

void MemoryBlocker::Unfreeze()
{
    // If the waiting card is opened by other means, the next tapped card must not be compared with
    // it.
    if (RevealedMemoryBlocker == this)
        RevealedMemoryBlocker = nullptr;
    Blocker::Unfreeze();
}

void MemoryBlocker::RevealSuit()
{
    SoundManager_PX::Play(SoundType_PX::CardFlip_01);
    Turn(true);
}

void MemoryBlocker::HideSuit()
{
    Turn(false);
}

void MemoryBlocker::Turn(bool faceUp)
{
    constexpr float TurnSeconds = 0.25F;
    IconTween.Kill();
    SuitTween.Kill();
    IconTween = Tween::Scale(*IconTransform, faceUp ? 0 : 1, TurnSeconds).With(Ease::OutCubic);
    SuitTween = Tween::Scale(SymbolRenderer->Object(), faceUp ? 1 : 0, TurnSeconds).With(Ease::OutCubic);
}

void MemoryBlocker::Lay(bool faceUp)
{
    SymbolRenderer->sprite = SymbolImages.at(SymbolIndex);
    SymbolRenderer->Object().SetScale(faceUp ? 1 : 0);
    IconTransform->SetScale(faceUp ? 0 : 1);
}

void MemoryBlocker::AssignSuits()
{
    auto cards = Scene::FindAll<MemoryBlocker>();
    Utility::RandomizeArray(cards);
    std::vector<int> symbols(SymbolImages.size());
    std::iota(symbols.begin(), symbols.end(), 0);
    Utility::RandomizeArray(symbols);

    for (std::size_t index = 0; index < cards.size(); ++index) {
        // Halving the index gives neighbours in the shuffled list the same symbol. With 12
        // symbols, cards 0 and 1 share the first, 22 and 23 the last, and card 24 starts over with
        // the first.
        cards[index]->SymbolIndex = symbols[index / 2 % symbols.size()];
        cards[index]->Lay(false);
    }
}

} // namespace zelmo
