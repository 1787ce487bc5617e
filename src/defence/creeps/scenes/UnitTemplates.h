#pragma once

#include "engine/scene/Template.h"

/// The creeps and plants. Spawners release creeps; `PlaceOnTrack` stands plants and the boss in a level.
/// Their numbers come from the rules file that UnitTuning.h reads.
namespace zelmo::units {

Template Imp();
Template Infantry();
/// A briquette whose flame turns to smoke as it weakens.
Template FireDude();
Template Hank();
Template Charger();
/// It takes the air track, whichever spawner releases it.
Template Puffer();
/// Fills the bar at "GUICamera/HUD/ProgressBar".
Template FirePrince();

/// Once it has bloomed it runs off to the right.
Template Flower();
Template DancingFlower();
Template LeafyPlant();
/// Its children "PalmRoots" and "PalmTree" are the track objects.
Template Palm();
Template Blocker();
/// The builder of `Blocker`, for a template that adds to it.
void BuildBlocker(SceneObject& unit);
Template BlockerPlant();

Template BurningCondition();
Template SlowCondition();

} // namespace zelmo::units
