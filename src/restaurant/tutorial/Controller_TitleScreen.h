#pragma once

#include "core/state/StateMachineObject.h"

namespace zelmo {

/// Starts the restaurant's music on a title scene.
class Controller_TitleScreen final : public StateMachineObject {
    void OnStart() override;
};

} // namespace zelmo
