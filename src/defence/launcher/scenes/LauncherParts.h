#pragma once

/// The pieces from which the launcher's templates and scenes are built.

#include "defence/launcher/scenes/LauncherScene.h"

namespace zelmo {

class InputListener;
class Pump;
class SpriteRenderer;

namespace launcher {

inline constexpr const char* MachineSheet = "defence/launcher";
inline constexpr const char* WaterSheet = "defence/water";

/// A sprite of `MachineSheet`.
SpriteRenderer& AddPicture(SceneObject& object, std::string_view sprite, int sortingLayer, int order = 0);
/// A bar that fills to the right from the object's place.
void AddMeter(SceneObject& object, int sortingLayer);
/// A listener for the touches that begin in that local area.
InputListener& AddTouchArea(SceneObject& object, float priority, Rect area);
/// Adds "StagedPump", standing on that world point, with its control. `kind` is not `None`.
Pump& AddPump(SceneObject& parent, PumpKind kind, Vec2 place);

} // namespace launcher
} // namespace zelmo
