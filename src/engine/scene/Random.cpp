/*
 * Draws every kind of value from `Next`, so each call moves the stream on and the order of calls
 * decides the results.
 */
#include "engine/scene/Random.h"

namespace zelmo {

float RandomStream::Value()
{
    // A float holds 24 significant bits, so the conversion is exact and the largest result stays
    // below 1.
    constexpr int FloatBits = 24;
    return static_cast<float>(Next() >> (64 - FloatBits)) / (1 << FloatBits);
}

int RandomStream::Integer(int min, int limit)
{
    if (limit <= min)
        return min;
    // Subtracted in 64 bits, since the span between two ints may not fit in one.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % choices));
}

Vec2 RandomStream::InsideUnitCircle()
{
    // The root spreads points evenly over the area: a value of 0.25 gives radius 0.5, which
    // encloses a quarter of the circle. Without it they would crowd the centre.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0, 360));
}

/// SplitMix64.
std::uint64_t RandomStream::Next()
{
    state += 0x9E3779B97F4A7C15;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

} // namespace zelmo
