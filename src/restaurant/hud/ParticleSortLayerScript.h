#pragma once

#include "engine/draw/ParticleEmitter.h"
#include "restaurant/SortingLayers.h"

namespace zelmo {

/// Draws the particles of its object in front of the whole floor.
class ParticleSortLayerScript final : public Component {
    void OnStart() override { Get<ParticleEmitter>()->sortingLayer = tepanyo::sorting::UI; }
};

} // namespace zelmo
