/*
 * Small components that each start one tween on their own object and then need no updates. All but
 * FloatUp run in real time, so they do not depend on the speed of game time.
 */
#include "restaurant/scenes/Flourishes.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace zelmo::tepanyo {

namespace {

constexpr float PopScale = 0.7F;
constexpr float PopSeconds = 0.25F;
constexpr Vec3 FloatOffset{0, 0.2F, 0};
constexpr float FloatSeconds = 1.2F;
constexpr float ThrobSeconds = 0.55F;
constexpr float SecondsPerTurn = 24;
constexpr float FadeSeconds = 0.25F;

} // namespace

// Replays whenever the object is enabled, and leaves it at scale 1 whatever its scale was before.
void PopIn::OnEnable()
{
    Object().SetScale(PopScale);
    Tween::Scale(Object(), 1, PopSeconds).With(Ease::OutBack).RealTime();
}

void FloatUp::OnStart()
{
    Tween::MoveBy(Object(), FloatOffset, FloatSeconds);
}

void Throb::OnStart()
{
    Tween::Scale(Object(), LargestScale, ThrobSeconds).With(Ease::InOutSine).Yoyo().RealTime();
}

void Revolve::OnStart()
{
    // A full turn ends at the angle where it began, so the loop has no jump. The speed is 360 / 24
    // = 15 degrees per second.
    Tween::RotateBy(Object(), -360, SecondsPerTurn).With(Ease::Linear).Loops().RealTime();
}

void FadeIn::OnStart()
{
    // From makes 0 the starting opacity, and the fade ends at the sprite's present one.
    Tween::Fade(*Get<SpriteRenderer>(), 0, FadeSeconds).From().RealTime();
}

} // namespace zelmo::tepanyo
