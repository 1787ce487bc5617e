#pragma once

#include "engine/scene/SceneLoader.h"

namespace zelmo {

/// The name of the scene that `WithDirectStart` puts first.
inline constexpr std::string_view DirectStartSceneName = "DirectStart";

/// For developers and tests: puts a scene in front that does what the front end would do to start that game,
/// and then opens the scene named.
SceneList WithDirectStart(SceneList scenes, std::string sceneName, int game);

} // namespace zelmo
