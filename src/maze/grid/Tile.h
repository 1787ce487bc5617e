#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "maze/board/GridPoint.h"

namespace zelmo {

class SpriteRenderer;

/// One square of the maze, which turns a quarter clockwise when it is tapped. Its object also has the sprite
/// of its wire and a 2D collider.
class Tile final : public Component {
public:
    Color BaseColor = White;
    Color HighlightColor = White;
    std::vector<Direction> Entrances; ///< before it is turned
    /// Quarter turns clockwise. A tile that was built unturned holds 4, which messages carry as it is.
    int Rotations = 0;
    bool CannotRotate = false;
    Ref<SpriteRenderer> glow; ///< shines while the tile is lit; optional
    Ref<SceneObject> screws;  ///< shown once a hint has fixed the tile; optional

    /// The rotation count that looks the same on a mirrored board.
    static int GetFlippedRotation(int rotation, bool flipHorizontal, bool flipVertical);

    void Initialize(std::string gridID);
    /// Takes the rotation count from the angle at which the tile was built.
    void ConvertWorldRotation();
    /// Snaps the angle to a quarter turn and leaves the rotation count alone.
    void AlignRotations();
    void FlipHorizontal();
    void FlipVertical();

    void IntroAnimation(float delay);
    void OutroAnimation(float delay);
    void HighlightTile(float delay);
    void DeHighlightTile(float delay);
    /// Lights it for good.
    void ForceHighlight(float delay);
    void SetAsHint();

    void Rotate();
    void RotateTo(int rotation, bool animate);
    /// Adds quarter turns at once.
    void RotateSnap(int rotations);
    /// Turns it together with the tiles that are linked to it.
    void DoRotateAction();

    /// A frozen tile takes no taps and is a wall to the path.
    void Freeze() { SetFrozen(true); }
    void Unfreeze() { SetFrozen(false); }
    bool IsFrozen() const { return frozen; }
    bool IsLit() const { return highlight; }

    /// Its open sides as it stands now.
    const std::vector<Direction>& GetEntrances();
    const std::string& GetID() const { return id; }
    /// Its kind, as the message that begins a level names it.
    std::string GetTileType() const;

private:
    static constexpr int NothingCached = -1;

    void OnPointerRelease() override;

    void LogTap() const;
    void Shake();
    void Flip(Direction side, Vec3 mirror);
    void SetFrozen(bool freeze);
    void TintTo(Color color, float glowAlpha, float delay);
    float RestingAngle() const;

    std::string id;
    bool frozen = false;
    bool highlight = false;
    bool forceHighlight = false;
    bool latentInhibitionSet = false; ///< it carries a part of one of the blocker shapes
    bool hintSet = false;
    int cachedRotations = NothingCached;
    std::vector<Direction> cachedEntrances;
    Tween turning;
    Tween scaling;
};

} // namespace zelmo
