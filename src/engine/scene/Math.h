/*
 * Small value types and helpers for colours, rectangles, interpolation and angles, on top of GLM.
 * Angles are in degrees and are converted to radians only around the trigonometric calls.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zelmo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Mat4 = glm::mat4;

/// Channels from 0 to 1, not premultiplied. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        // Shifts the wanted byte to the bottom and scales it to 0..1. For 0xFF8000 red is 255 /
        // 255 = 1, green 128 / 255, about 0.502, and blue 0.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Multiplies channel by channel, so tinting with `White` changes nothing.
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }

    bool operator==(const Color&) const = default;
};

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Transparent{0, 0, 0, 0};

/// An axis-aligned rectangle; y points up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    // A centre of (5, 5) and a size of (4, 2) give (3, 4) to (7, 6).
    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0F, centre + size / 2.0F}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0F; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }

    // Points on the edges count as inside.
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    // Strict, unlike `Contains`: rectangles that only share an edge, such as 0..2 and 2..4 along
    // x, do not overlap.
    bool Overlaps(const Rect& other) const
    {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }

    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value)
{
    return std::clamp(value, 0.0F, 1.0F);
}

/// Not clamped: an amount outside 0..1 extrapolates.
template <class Value>
Value Lerp(const Value& from, const Value& to, float amount)
{
    return from + (to - from) * amount;
}

// `Color` has no addition or subtraction for the template to use, so each channel is interpolated
// by itself, alpha included.
inline Color Lerp(const Color& from, const Color& to, float amount)
{
    return {Lerp(from.r, to.r, amount), Lerp(from.g, to.g, amount), Lerp(from.b, to.b, amount),
            Lerp(from.a, to.a, amount)};
}

/// The vector at length 1, or zero for a zero vector.
template <class Vector>
Vector Normalized(const Vector& vector)
{
    const float length = glm::length(vector);
    // Lengths up to a millionth also count as zero, which keeps the division away from tiny
    // divisors.
    return length > 1e-6F ? vector / length : Vector(0);
}

/// The shortest turn from one angle to another, in -180..180 degrees.
inline float AngleBetween(float fromDegrees, float toDegrees)
{
    // `remainder` takes off the nearest whole number of turns: from 350 to 10 the difference is
    // -340, which becomes 20. An exact half turn may have either sign, as 180 stays 180 but 540
    // gives -180.
    return std::remainder(toDegrees - fromDegrees, 360.0F);
}

/// The direction's angle from the x axis, anticlockwise in degrees.
inline float AngleOf(Vec2 direction)
{
    return glm::degrees(std::atan2(direction.y, direction.x));
}

/// Turned anticlockwise.
inline Vec2 Rotated(Vec2 vector, float degrees)
{
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    // Turning (1, 0) by 90 degrees gives (0, 1), up to rounding.
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

} // namespace zelmo
