#pragma once

namespace zelmo {

class Scene;

// Scenes for the parts of Drenchford that its campaign and menus do not use.

/// A plain countdown level with the spawn scripts, the city gates, the pause window and the spare HUD
/// widgets.
void BuildDrenchfordWorkshop(Scene& scene);
void BuildDragCameraYard(Scene& scene);
void BuildZoomCameraYard(Scene& scene);
/// Two maps to swipe between: one with text fields, and one with the spare buttons.
void BuildDrenchfordMaps(Scene& scene);
/// Uncovers the scene "Menu".
void BuildDrenchfordMenuCover(Scene& scene);

} // namespace zelmo
