#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace zelmo {

/// Fades the particles of the emitter on its object in with the level, and out again.
class SceneParticles final : public Component {
public:
    void FadeIn(float seconds) { Fade(0, 1, seconds, Ease::OutCubic); }
    void FadeOut(float seconds) { Fade(1, 0, seconds, Ease::InCubic); }

private:
    void OnStart() override;

    void Fade(float from, float to, float seconds, Ease ease);
};

} // namespace zelmo
