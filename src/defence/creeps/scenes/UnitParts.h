#pragma once

#include "defence/creeps/objects/Character.h"
#include "defence/creeps/scenes/UnitTuning.h"

namespace zelmo {

class ProgressBar;
class SpriteClips;

/// The pieces that units are built from.
namespace units {

/// Adds what makes a character of the object: its attributes' values, a place on a track, a box that spans
/// the lanes, and the pause. Call it after adding the character and before its controllers.
void AddBody(Character& character, Attribute_Character& attributes, Team team, const tuning::Unit& tuning);
/// Sizes a box that stands on its object's place.
void FitBox(SceneObject& unit, Vec2 size);

/// Balloons burst on it and it soaks up droplets.
void AddWaterIntake(SceneObject& unit);
/// Lets a unit of any lane soak up the water that lies on the track line.
void AddPuddleReach(SceneObject& unit, float width);

/// The animated sprite of the sheet "defence/<sheet>".
SpriteClips& AddSprite(SceneObject& object, std::string_view sheet, std::string_view clip = {});
/// A child with such a sprite, just in front of the unit's own (a level above 0) or behind it.
SpriteClips& AddLayer(SceneObject& unit, std::string name, int level, std::string_view sheet,
                      std::string_view clip = {});
/// Shows the unit's damage by its colour, for as long as it is up and about.
void AddDamageTint(Character& character);
void AddConditionDisplay(SceneObject& unit);
/// A small bar with a drop beside it, under the unit.
ProgressBar& AddBar(SceneObject& unit, std::string name, float scale = 1);

Template BurningCondition(std::string name, const tuning::Fire& fire);

} // namespace units
} // namespace zelmo
