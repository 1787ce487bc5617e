#pragma once

#include "engine/scene/Scene.h"

namespace zelmo {

/// Sets the gravity, and which of the layers in `collision` meet.
void SetUpDefencePhysics();

/// A track of straight segments through the points. The parent should be at the world's origin.
SceneObject& AddTrack(SceneObject& parent, std::string name, const std::vector<Vec3>& points);
/// The ground track and the air track of `dimensions`.
void AddTracks(SceneObject& gameplayLayer);

/// The alpha of the ground track at that x.
float GroundAlphaAt(float x);

/// Adds a unit or building, with every track object in it standing at that x in that lane of the ground
/// track.
SceneObject& PlaceOnTrack(SceneObject& gameplayLayer, const Template& unit, float x, int lane = 0);

/// A spawner of that kind whose creeps walk towards the gates.
template <class Kind>
Kind& AddSpawner(SceneObject& object)
{
    auto& spawner = object.Add<Kind>();
    spawner.spawnAttributes.bAscending = true;
    return spawner;
}

} // namespace zelmo
