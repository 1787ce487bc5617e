/*
 * Times the entrance and exit of the bonus stars and texts with delayed tweens that are all set up
 * at once; a star also fades in.
 */
#include "maze/effects/BonusFadeIn.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace zelmo {

void BonusEntrance::DropInAndLeave(Ease arriving, Ease leaving)
{
    constexpr float DropScale = 1.5F;
    Tween::Scale(Object(), Object().Scale() * DropScale, FadeInDuration).From().With(arriving).Delay(Delay);
    // Counted from the same moment as the first tween: with the defaults it starts after 0 + 0.35
    // + 1 = 1.35 seconds and ends at 1.65.
    Tween::Scale(Object(), 0, FadeOutDuration).With(leaving).Delay(Delay + FadeInDuration + Duration);
}

void BonusFadeIn::OnStart()
{
    Tween::Fade(*Get<SpriteRenderer>(), 0, FadeInDuration).From().With(Ease::OutCubic).Delay(Delay);
    DropInAndLeave(Ease::OutBack, Ease::InBack);
}

} // namespace zelmo
