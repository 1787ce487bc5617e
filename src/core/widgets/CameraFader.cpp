/*
 * Draws a black layer over the screen whose opacity follows game time. `fadeOut` and `fadeIn` set
 * the starting opacity and the direction, `OnUpdate` moves it to its end and reports completion,
 * and `Draw` shows the current value.
 */
#include "core/widgets/CameraFader.h"

#include "engine/draw/Painter.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"

namespace zelmo {

CameraFader::CameraFader()
{
    screenOverlay = true;
    order = std::numeric_limits<int>::max();
}

void CameraFader::fadeOut()
{
    alphaFadeValue = 0;
    fadeState = FadeState::FADING_OUT;
}

void CameraFader::fadeIn()
{
    alphaFadeValue = 1;
    fadeState = FadeState::FADING_IN;
}

void CameraFader::OnUpdate()
{
    if (fadeState == FadeState::BLACK || fadeState == FadeState::IDLE)
        return;
    const bool darkening = fadeState == FadeState::FADING_OUT;
    const float duration = darkening ? fadeOutTime : fadeInTime;
    // With a duration of 2 and frames of 0.5 seconds the step is 0.25, so four updates finish the
    // fade. A duration of zero finishes in one.
    const float step = duration > 0 ? Time::Delta() / duration : 1;
    alphaFadeValue = Clamp01(alphaFadeValue + (darkening ? step : -step));
    // The exact comparison works because clamping ends on 0 or 1 itself.
    if (alphaFadeValue != (darkening ? 1 : 0))
        return;
    // Set before the event, so that a listener can start the next fade without having it
    // overwritten.
    fadeState = darkening ? FadeState::BLACK : FadeState::IDLE;
    NotifyFadeComplete();
}

Rect CameraFader::LocalBounds() const
{
    return {Vec2(0), Screen::Size()};
}

void CameraFader::Draw(Painter& painter)
{
    if (fadeState == FadeState::IDLE)
        return;
    if (FadeTexture)
        painter.DrawSprite(FadeTexture, LocalBounds(), Black.WithAlpha(alphaFadeValue));
    else
        painter.FillRect(LocalBounds(), Black.WithAlpha(alphaFadeValue));
}

} // namespace zelmo
