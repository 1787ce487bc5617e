#include "engine/tween/Ease.h"

#include "engine/scene/Math.h"

#include <array>
#include <numbers>

namespace zelmo {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float SpringPeriod = 0.3F; ///< of the whole time

/// Falls from 1 to about a thousandth.
float Decay(float time)
{
    return std::exp2(-10 * time);
}

float Sine(float time)
{
    return 1 - std::cos(time * Pi / 2);
}

template <int Exponent>
float Power(float time)
{
    return std::pow(time, static_cast<float>(Exponent));
}

float Exponential(float time)
{
    return Decay(1 - time);
}

float Circular(float time)
{
    return 1 - std::sqrt(1 - time * time);
}

float Back(float time)
{
    constexpr float TenPercentOvershoot = 1.70158F;
    return time * time * ((TenPercentOvershoot + 1) * time - TenPercentOvershoot);
}

float Elastic(float time)
{
    return Decay(1 - time) * std::cos((1 - time) * 2 * Pi / SpringPeriod);
}

/// Parabolas side by side, each twice as wide as the one before; the last is cut off at its top.
float Bounce(float time)
{
    constexpr float FallsInAll = 2.75F;
    float fromTop = (1 - time) * FallsInAll;
    float halfWidth = 1;
    while (fromTop > halfWidth) {
        fromTop -= halfWidth * 1.5F;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - fromTop * fromTop;
}

float Punch(float time)
{
    constexpr float FirstPeak = 0.6277F;
    return Decay(time) * std::sin(time * 2 * Pi / SpringPeriod) / FirstPeak;
}

enum Form { In, Out, InOut, FormCount };

/// The "In" form of each family, in the order of `Ease`.
constexpr std::array Families{Sine,        Power<2>, Power<3>, Power<4>, Power<5>,
                              Exponential, Circular, Back,     Elastic,  Bounce};
static_assert(Families.size() * FormCount == static_cast<std::size_t>(Ease::Linear));

} // namespace

float Eased(Ease ease, float fraction)
{
    if (ease == Ease::Punch)
        return fraction > 0 && fraction < 1 ? Punch(fraction) : 0;
    if (ease == Ease::Linear || fraction <= 0 || fraction >= 1)
        return Clamp01(fraction);

    const auto index = static_cast<std::size_t>(ease);
    const auto curve = Families[index / FormCount];
    switch (index % FormCount) {
    case In:
        return curve(fraction);
    case Out:
        return 1 - curve(1 - fraction);
    default:
        return fraction < 0.5F ? curve(2 * fraction) / 2 : 1 - curve(2 - 2 * fraction) / 2;
    }
}

} // namespace zelmo
