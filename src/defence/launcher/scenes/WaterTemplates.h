#pragma once

#include "defence/level/SoundManager_DF.h"
#include "engine/scene/Template.h"

namespace zelmo {

class Droplet;
class DropletGenerator;
class Explosion;

namespace launcher {

/// The droplet of balloons, water explosions and rain, which the level's cache holds.
Template WaterDroplet();
/// Gives a droplet's object its body and looks, and the droplet its tuning.
void AddDropletBody(Droplet& droplet);
/// A generator of `WaterDroplet`s whose spray stays together as a splash.
DropletGenerator& AddSprayer(SceneObject& object);

/// Gives an explosion's object its area and a ring of foam.
void AddBlast(Explosion& explosion, float radius, DefenceSound sound);
/// The ring of foam of a balloon. It does no damage, but it puts out burning flowers.
Template Splash(float radius, DefenceSound sound);
/// A splash that hurts fire creatures and sprays droplets of its own.
Template WaterBomb();
/// It fills by itself and rains when touched.
Template Cloud(float inputPriority);

} // namespace launcher
} // namespace zelmo
