#pragma once

namespace zelmo {

class Scene;
class SceneObject;

/// A bare Drenchford level that never ends: camera, ground, tracks and water. It returns the gameplay layer.
SceneObject& BuildPracticeGround(Scene& scene);

/// That ground with a button for each launcher and control, and for the rain.
void BuildLauncherYard(Scene& scene);

} // namespace zelmo
