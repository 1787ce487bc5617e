/*
 * Fades an emitter's particles by tweening the alpha of their start colour, beginning with a
 * half-second fade-in when the component starts.
 */
#include "maze/effects/SceneParticles.h"

#include "engine/draw/ParticleEmitter.h"

namespace zelmo {

void SceneParticles::OnStart()
{
    constexpr float FadeInSeconds = 0.5F;
    FadeIn(FadeInSeconds);
}

void SceneParticles::Fade(float from, float to, float seconds, Ease ease)
{
    ParticleEmitter& emitter = *Get<ParticleEmitter>();
    const auto setAlpha = [&emitter](float alpha) {
        // Only the alpha changes; the rest of the colour is taken from the emitter's current
        // style.
        emitter.Recolor(emitter.style.startColor.WithAlpha(alpha));
    };
    Tween::Between(emitter, from, to, seconds, setAlpha).With(ease);
}

} // namespace zelmo
