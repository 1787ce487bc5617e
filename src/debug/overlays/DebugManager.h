#pragma once

#include "core/DebugHooks.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace zelmo {

/// The service that holds the debug mode, which a key steps through.
class DebugManager final : public Component, public DebugService {
public:
    Key cycleDebugModeKey = Key::P;
    DebugMode debugMode = DebugMode::OFF;
    bool enableDebugLabels = false; ///< without it a `DebugLabel` switches its object off

private:
    void OnUpdate() override;
};

} // namespace zelmo
