#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

/// Stops its object with the level: the object's body and every `PauseListener` on it. It hears only of the
/// pauses that begin after its start.
class Pauser final : public Component {
public:
    void OnPause();
    void OnResume();

private:
    void OnStart() override;

    bool bodyHeld = false;
    Vec3 savedVelocity{0};
    float savedAngularVelocity = 0;
};

} // namespace zelmo
