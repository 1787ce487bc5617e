#pragma once

#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"

namespace zelmo {

/// "StaticGlobals": the one object that carries the services for the whole run.
Template ServiceObjectTemplate();

/// The same scene with what a program's first scene needs: the services, the string tables and the
/// receiver of links.
SceneEntry AsFirstScene(SceneEntry entry);

} // namespace zelmo
