#pragma once

namespace zelmo {

/// The scenes in which the developer tools are tried. docs/debug-tools.md lists their keys.

class Scene;

/// The logger, the payload decoder, the cipher and the API.
void BuildLoggerDesk(Scene& scene);
void BuildBallPit(Scene& scene);
/// Sprites under a camera whose zoom is played, or else sought frame by frame.
void BuildSpriteStage(Scene& scene, bool playSequence);
/// Spawning, pumping, and the debug modes and labels.
void BuildSpawnYard(Scene& scene);
void BuildMazeLevelPicker(Scene& scene);
/// The fitting, decorating and button components that no product's scene has.
void BuildWidgetGallery(Scene& scene);

} // namespace zelmo
