#pragma once

#include "engine/platform/Device.h"
#include "engine/scene/Component.h"

namespace zelmo {

/// Vibrates the device while the player allows it.
class VibrationManager final : public Component {
public:
    bool Enabled = true;

    void Vibrate() const
    {
        if (Enabled)
            Device::Vibrate();
    }
};

} // namespace zelmo
