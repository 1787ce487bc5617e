#pragma once

#include "engine/scene/Template.h"

namespace zelmo::tepanyo {

/// The object "UI" with the level's name, the service meter, the timer and the prompt to pick a dish.
void AddHud(Scene& scene);
void AddHelpPopup(Scene& scene);
void AddTimeUpBanner(SceneObject& controller);

Template BonusFeedbackTemplate();
Template LevelCompleteTemplate();
Template StationRevealTemplate();

} // namespace zelmo::tepanyo
