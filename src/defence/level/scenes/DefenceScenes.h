#pragma once

#include "engine/scene/SceneLoader.h"

namespace zelmo {

/// Drenchford's levels, in the order of the campaign, and then its menus.
SceneList DefenceScenes();

} // namespace zelmo
