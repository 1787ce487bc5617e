#pragma once

namespace zelmo {

class Scene;

/// Shows what the engine draws and every widget, to be looked at and tried out by a developer.
void BuildEngineSampler(Scene& scene);

} // namespace zelmo
