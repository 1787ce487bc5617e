#pragma once

/// Movements that only please the eye. No rule of the game depends on them.

#include "engine/scene/Component.h"

namespace zelmo::tepanyo {

/// Springs to its size whenever it is switched on, also while time stands still.
class PopIn final : public Component {
    void OnEnable() override;
};

/// Drifts upwards for a moment.
class FloatUp final : public Component {
    void OnStart() override;
};

/// Swells and shrinks without end, to draw the eye.
class Throb final : public Component {
public:
    static constexpr float LargestScale = 1.1F;

private:
    void OnStart() override;
};

/// Turns slowly without end.
class Revolve final : public Component {
    void OnStart() override;
};

/// Lets the picture of its object appear out of nothing.
class FadeIn final : public Component {
    void OnStart() override;
};

} // namespace zelmo::tepanyo
