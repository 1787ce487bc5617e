#pragma once

#include "engine/draw/Sprite.h"
#include "maze/blockers/Blocker.h"

namespace zelmo {

class SpriteRenderer;

/// A card that lies face down. Two that are turned up one after the other open if their symbols match.
class MemoryBlocker final : public Blocker {
public:
    /// The card that lies face up and waits for a second one.
    static inline Ref<MemoryBlocker> RevealedMemoryBlocker;

    Ref<SceneObject> IconTransform; ///< what shows while it is face down
    Ref<SpriteRenderer> SymbolRenderer;
    float RevealDelay = 0.5F; ///< seconds for which two cards show before they open or turn back
    std::vector<Sprite> SymbolImages;
    int SymbolIndex = 0;

    void Unfreeze() override;
    void RevealSuit();
    void HideSuit();
    bool IsMatched() const { return revealed; }

    /// For laying a level out: deals pairs of symbols to all cards of the scene.
    void AssignSuits();
    /// For laying a level out: shows the symbol at once.
    void ShowIconInEditor() { Lay(true); }

private:
    void OnStart() override;
    void OnPointerRelease() override;

    void CompareWith(MemoryBlocker& first);
    void Lay(bool faceUp);
    void Turn(bool faceUp);

    bool revealed = false; ///< it was matched
    Tween IconTween;
    Tween SuitTween;
};

} // namespace zelmo
