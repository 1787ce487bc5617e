#pragma once

#include "engine/scene/Template.h"

namespace zelmo {

/// Something to make, and where.
struct ObjectLocationPair {
    Template toSpawn;
    Ref<SceneObject> socket;

    void SpawnUnder(SceneObject& parent) const { toSpawn.Instantiate(socket->Position()).SetParent(&parent); }
};

} // namespace zelmo
