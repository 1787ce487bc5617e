#pragma once

#include "engine/scene/Template.h"

namespace zelmo::launcher {

/// Its stages 1 to 5 are the ones that are thrown. It starts in stage 1, and stage 6 is an overfill.
Template RegularBalloon();
/// Its builder, for a template that goes on to change something.
void BuildRegularBalloon(SceneObject& object);
/// The reward for a full special meter: it hits twice as hard, sprays more and slows what it hits.
Template SpecialBalloon();

} // namespace zelmo::launcher
