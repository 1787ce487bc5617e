#pragma once

#include "engine/scene/Math.h"

namespace zelmo {

/// A 2D transform, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Affine Translation(Vec2 offset) { return {.origin = offset}; }
    static Affine Scaling(Vec2 factors) { return {.xAxis = {factors.x, 0}, .yAxis = {0, factors.y}}; }
    /// Counter-clockwise.
    static Affine Rotation(float degrees);
    /// What a 3D transform looks like when seen along z.
    static Affine Flatten(const Mat4& matrix);

    Vec2 Apply(Vec2 point) const { return origin + ApplyToDirection(point); }
    Vec2 ApplyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    /// The upright box around the transformed rectangle.
    Rect Apply(const Rect& rect) const;

    /// How much the more stretched of the two axes grows.
    float LargestScale() const;
    /// Whether upright rectangles stay upright.
    bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

    /// Whether everything is squashed into a line or a point, so that there is no inverse.
    bool IsFlat() const { return Determinant() == 0; }
    Affine Inverse() const;
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const
    {
        return {ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis), Apply(inner.origin)};
    }
};

} // namespace zelmo
