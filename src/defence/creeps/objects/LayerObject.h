#pragma once

#include "core/state/StateMachineObject.h"

namespace zelmo {

class DFLayer;

/// A state-driven object that belongs to a depth layer of the level.
class LayerObject : public StateMachineObject {
public:
    Ref<DFLayer> layer; ///< when not set, the nearest one at or above its object

    void OnStart() override;
};

} // namespace zelmo
