/*
 * Holds a tile's turn as a count of clockwise quarters and derives both the angle on screen and
 * the open sides from it. A tap on a tile that may turn goes through OnPointerRelease to
 * DoRotateAction, RotateTo and the linked tiles, and then sends one message. RotateTo changes the
 * count at once and queues a path update, while the tween only catches up on screen. GetEntrances
 * caches its list by the count, so code that changes Entrances or the frozen state must also reset
 * cachedRotations.
 */
#include "maze/grid/Tile.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Collider2D.h"
#include "maze/GameController_PX.h"
#include "maze/LevelMessages.h"
#include "maze/SoundManager_PX.h"
#include "maze/blockers/HiddenBlocker.h"
#include "maze/blockers/MemoryBlocker.h"
#include "maze/grid/Grid.h"
#include "maze/grid/LinkedTile.h"
#include "maze/grid/TileColor.h"

namespace zelmo {
namespace {

constexpr float QuarterTurn = 90;
constexpr float TurnSeconds = 0.25F;
constexpr float ScaleSeconds = 0.5F;
constexpr float TintSeconds = 0.5F;
constexpr float ShakeDegrees = 25;
constexpr float ShakeSeconds = 0.5F;
constexpr Vec3 Vanished{0, 0, 1};

/// Anticlockwise, from 0 to 4.
int NearestQuarters(float degrees)
{
    // The modulo lifts negative angles first, so -90 becomes 270 and gives 3; 350 rounds up to 4,
    // not 0.
    return static_cast<int>(std::nearbyint(glm::mod(degrees, 360.0F) / QuarterTurn));
}

} // namespace

int Tile::GetFlippedRotation(int rotation, bool flipHorizontal, bool flipVertical)
{
    const bool turnsSideways = rotation == 1 || rotation == 3;
    // One mirror reverses the sense of a turn, so 1 and 3 change places; 0, 2 and 4 look the same,
    // and two mirrors cancel out.
    return turnsSideways && flipHorizontal != flipVertical ? QuartersPerTurn - rotation : rotation;
}

void Tile::Initialize(std::string gridID)
{
    const GameController_PX& controller = *GameController_PX::Instance;
    latentInhibitionSet = GameController_PX::ShuffleSprite(*this);
    id = std::move(gridID);

    const RobotColor start{controller.StartPoint->Position(), controller.TileGrid->StartHSBColor};
    const RobotColor goal{controller.EndPoint->Position(), controller.TileGrid->GoalHSBColor};
    // The colour comes from the position, so the tile must be in its place before this is called.
    Get<SpriteRenderer>()->color = TileColor(Object().Position(), start, goal);
}

void Tile::ConvertWorldRotation()
{
    // Angles run anticlockwise and the count clockwise: 270 degrees gives 4 - 3 = 1, and 0 degrees
    // gives 4.
    Rotations = QuartersPerTurn - NearestQuarters(Object().LocalAngle());
    AlignRotations();
    cachedRotations = NothingCached;
}

void Tile::AlignRotations()
{
    Object().SetLocalAngle(QuarterTurn * static_cast<float>(NearestQuarters(Object().LocalAngle())));
}

void Tile::FlipHorizontal()
{
    Flip(Direction::East, {-1, 1, 1});
}

void Tile::FlipVertical()
{
    Flip(Direction::North, {1, -1, 1});
}

void Tile::Flip(Direction side, Vec3 mirror)
{
    // Only the two sides on the mirrored axis change places; the count stays, so the cache would
    // not notice without the reset below.
    for (Direction& entrance : Entrances)
        if (entrance == side || entrance == Opposite(side))
            entrance = Opposite(entrance);
    Object().SetScale(Object().Scale() * mirror);
    cachedRotations = NothingCached;
}

void Tile::IntroAnimation(float delay)
{
    scaling = Tween::Scale(Object(), Vanished, ScaleSeconds).From().With(Ease::OutBack).Delay(delay);
}

void Tile::OutroAnimation(float delay)
{
    scaling.Finish();
    scaling = Tween::Scale(Object(), Vanished, ScaleSeconds).With(Ease::InBack).Delay(delay);
}

void Tile::HighlightTile(float delay)
{
    if (!highlight)
        TintTo(HighlightColor, 1, delay);
    highlight = true;
}

void Tile::DeHighlightTile(float delay)
{
    if (!highlight || forceHighlight)
        return;
    TintTo(BaseColor, 0, delay);
    highlight = false;
}

void Tile::ForceHighlight(float delay)
{
    forceHighlight = true;
    HighlightTile(delay);
}

void Tile::TintTo(Color color, float glowAlpha, float delay)
{
    Tween::Tint(*Get<SpriteRenderer>(), color, TintSeconds).With(Ease::InQuart).Delay(delay);
    if (!glow)
        return;
    glow->visible = true;
    Tween::Fade(*glow, glowAlpha, TintSeconds).With(Ease::InQuart).Delay(delay);
}

void Tile::SetAsHint()
{
    ForceHighlight(0);
    hintSet = true;
    CannotRotate = true;
    if (screws)
        screws->SetActive(true);
}

void Tile::Rotate()
{
    // The remainder also brings the starting 4 back in range: 4 goes to 1, 3 to 0.
    RotateTo((Rotations + 1) % QuartersPerTurn, true);
}

void Tile::RotateTo(int rotation, bool animate)
{
    Rotations = rotation;
    // The new tween aims at an angle derived from the count, not from the present angle, so a turn
    // cut short by a second tap still ends straight.
    turning.Kill();
    if (animate)
        turning = Tween::Rotate(Object(), RestingAngle(), TurnSeconds).With(Ease::OutCubic);
    else
        Object().SetLocalAngle(RestingAngle());

    if (GameController_PX::Instance)
        GameController_PX::Instance->QueuePathUpdate();
}

void Tile::RotateSnap(int rotations)
{
    RotateTo((Rotations + rotations) % QuartersPerTurn, false);
}

void Tile::DoRotateAction()
{
    Rotate();
    for (LinkedTile* link : Object().GetAllInChildren<LinkedTile>())
        link->OnRotateAction();
}

float Tile::RestingAngle() const
{
    return -QuarterTurn * static_cast<float>(Rotations);
}

void Tile::Shake()
{
    // It swings about the resting angle, so that a shake which cuts another short still ends straight.
    const auto twist = [this](float degrees) { Object().SetLocalAngle(RestingAngle() + degrees); };
    // Shake and turn share one handle, so each stops the other and they do not both set the angle.
    turning.Kill();
    turning = Tween::Between(*this, 0, ShakeDegrees, ShakeSeconds, twist).With(Ease::Punch);
}

void Tile::SetFrozen(bool freeze)
{
    frozen = freeze;
    Get<Collider2D>()->SetEnabled(!freeze);
    // Freezing leaves the count alone, so only this reset makes GetEntrances switch between an
    // empty list and the open sides.
    cachedRotations = NothingCached;
}

const std::vector<Direction>& Tile::GetEntrances()
{
    if (cachedRotations != Rotations) {
        cachedEntrances = frozen ? std::vector<Direction>() : rotateClockwise(Entrances, Rotations);
        cachedRotations = Rotations;
    }
    return cachedEntrances;
}

std::string Tile::GetTileType() const
{
    if (const auto* link = Object().GetInChildren<LinkedTile>())
        return fmt::format("LinkedTile_Group_{}", link->Group);
    if (const auto* card = Object().GetInChildren<MemoryBlocker>())
        return fmt::format("MemoryTile_Symbol_{}", card->SymbolIndex);
    return Object().GetInChildren<HiddenBlocker>() ? "HiddenTimedTile" : "Basic";
}

void Tile::OnPointerRelease()
{
    if (GameController_PX::Instance->Locked || frozen)
        return;

    if (CannotRotate) {
        SoundManager_PX::Play(SoundType_PX::RotateFail);
        Shake();
    } else {
        SoundManager_PX::Play(SoundType_PX::Rotate_01);
        DoRotateAction();
    }
    LogTap();
}

void Tile::LogTap() const
{
    // One message per tap, the first match winning: a linked tile that cannot rotate reports only
    // that. It runs after the turn, so Rotations is the new count.
    if (CannotRotate)
        QueueLevelMessage<LevelEvent_TileRotate_CannotRotate>(id, Rotations, hintSet);
    else if (latentInhibitionSet)
        QueueLevelMessage<LevelEvent_TileRotate_LatentInhibitionSetRotate>(id, Rotations);
    else if (const auto* link = Object().GetInChildren<LinkedTile>())
        QueueLevelMessage<LevelEvent_TileRotate_LinkedTile>(id, Rotations, link->GetLinkedTilesAsString());
    else if (Object().GetInChildren<HiddenBlocker>())
        QueueLevelMessage<LevelEvent_TileRotate_HiddenTimerTile>(id, Rotations);
    else
        QueueLevelMessage<LevelEvent_TileRotate>(id, Rotations);
}

} // namespace zelmo
