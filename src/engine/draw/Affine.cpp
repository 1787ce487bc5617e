/*
 * Computes 2D transforms from the images of the two axes and the origin.
 */
#include "engine/draw/Affine.h"

#include <algorithm>
#include <cmath>

namespace zelmo {

Affine Affine::Rotation(float degrees)
{
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {.xAxis = {cosine, sine}, .yAxis = {-sine, cosine}};
}

Affine Affine::Flatten(const Mat4& matrix)
{
    // Columns 0 and 1 are the axes and column 3 the translation; z is dropped.
    return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
}

Rect Affine::Apply(const Rect& rect) const
{
    const Vec2 corner = Apply(rect.min);
    const Vec2 across = xAxis * rect.Size().x;
    const Vec2 up = yAxis * rect.Size().y;
    const Vec2 zero(0);
    // Each edge moves only the side it points to: an edge of (-3, 2) lowers the minimum x by 3 and
    // raises the maximum y by 2.
    return {corner + glm::min(across, zero) + glm::min(up, zero),
            corner + glm::max(across, zero) + glm::max(up, zero)};
}

float Affine::LargestScale() const
{
    return std::max(glm::length(xAxis), glm::length(yAxis));
}

Affine Affine::Inverse() const
{
    // The transform must not be flat, as the axes are divided by this.
    const float determinant = Determinant();
    Affine inverse{.xAxis = Vec2(yAxis.y, -xAxis.y) / determinant,
                   .yAxis = Vec2(-yAxis.x, xAxis.x) / determinant};
    inverse.origin = -inverse.ApplyToDirection(origin);
    return inverse;
}

} // namespace zelmo
