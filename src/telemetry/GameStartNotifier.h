#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

/// Begins each game session with a message that describes the device. The restaurant sends its own.
class GameStartNotifier final : public Component {
    void OnStart() override;

    void SessionCreated();
};

} // namespace zelmo
