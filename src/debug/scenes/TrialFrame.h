#pragma once

#include "core/widgets/Widgets.h"

#include <initializer_list>

namespace zelmo {

/// What the trial scenes share.

/// The main camera, before a sky that fills its first view.
void AddSkyCamera(Scene& scene, float orthographicSize);

/// A plain rectangle in the world.
SceneObject& AddSlab(Scene& scene, std::string name, const Rect& area, Color color);

/// Turns the screen to landscape, and adds the frame-time display and a canvas with a card that says what the
/// scene is for. It returns the card, a column that takes more.
SceneObject& AddLegend(Scene& scene, std::string title, std::initializer_list<const char*> lines);

/// Opens the scene again.
void AddRestartButton(SceneObject& legend);

} // namespace zelmo
