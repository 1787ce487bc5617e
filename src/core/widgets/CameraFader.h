#pragma once

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"

namespace zelmo {

/// Fades the whole screen to black and back, in game time.
class CameraFader final : public Renderer {
public:
    enum class FadeState { FADING_IN, FADING_OUT, BLACK, IDLE };

    float fadeInTime = 1;  ///< seconds
    float fadeOutTime = 1; ///< seconds
    Sprite FadeTexture;    ///< without one the fade is even
    Event<> NotifyFadeComplete;

    CameraFader();

    /// The screen then stays black until `fadeIn`.
    void fadeOut();
    void fadeIn();
    FadeState State() const { return fadeState; }

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    void OnUpdate() override;

    FadeState fadeState = FadeState::IDLE;
    float alphaFadeValue = 0;
};

} // namespace zelmo
