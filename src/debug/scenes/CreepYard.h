#pragma once

namespace zelmo {

class Scene;

/// A practice ground with the spawners, tracks, movers and blasts that Drenchford's campaign does not use.
void BuildCreepYard(Scene& scene);

} // namespace zelmo
