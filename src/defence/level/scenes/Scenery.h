#pragma once

#include "engine/scene/Scene.h"

namespace zelmo::drenchford {

/// The valley in its parallax layers. `light` is "day", "evening" or "dusk".
void AddScenery(Scene& scene, std::string_view light);

} // namespace zelmo::drenchford
