#pragma once

/// What a level builder calls to get the player's side of the game.

#include "engine/scene/Scene.h"

namespace zelmo {

class Camera;
class Contraption;

namespace launcher {

/// Where the launcher stands, in the world. Its tower rises behind the castle, which should stay below the
/// platform.
inline constexpr float PlatformY = 0;
inline constexpr Vec2 BalloonRest{15.5F, 4};
inline constexpr Vec2 PumpPlace{27, PlatformY};
inline constexpr float PumpButtonHeight = 3; ///< above the place of the pump
inline constexpr float TetherReach = 11;     ///< a balloon that is dragged further from its rest is let go

enum class PumpKind {
    None,
    Staged,      ///< a stroke at the press, and more for as long as it is held
    StopRelease, ///< strokes only while it is held
    AutoFill,    ///< strokes by itself until the balloon is touched
    Plain,       ///< fills evenly while it is held
};

/// When a finger points at the pump. Only the two kinds that are pumped in strokes by hand have it.
enum class PumpHint { None, AfterSmallThrows, AfterIdling };

struct Options {
    PumpKind pump = PumpKind::Staged;
    PumpHint hint = PumpHint::AfterSmallThrows;
    bool specialBalloons = true;
    float flickLockout = 0;   ///< seconds
    bool autoThrower = false; ///< plays by itself in place of the player
};

/// The input priorities of the launcher's listeners.
inline constexpr float PumpPriority = 50;
inline constexpr float FlickPriority = 51;

/// Adds the unseen ground and side walls, on which a missed balloon explodes.
void AddGroundAndBounds(Scene& scene);

/// Puts the droplet cache on the level's "LevelGlobals", and has that camera show the water as one liquid.
void AddWater(SceneObject& levelGlobals, Camera& mainCamera);

/// Adds "LiquidContraption" and "StagedPump" below `parent`, at their fixed places in the world.
Contraption& AddLauncher(SceneObject& parent, const Options& options = {});

} // namespace launcher
} // namespace zelmo
