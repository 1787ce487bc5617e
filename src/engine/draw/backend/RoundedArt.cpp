/*
 * Computes white corner pictures from a signed distance to the rounded edge. The constructor
 * rounds the shape first, so Key, Corner and Coverage work on the same values, and Rasterise
 * samples Coverage at the centre of each pixel.
 */
#include "engine/draw/backend/RoundedArt.h"

#include <algorithm>
#include <cmath>

namespace zelmo {
namespace {

constexpr float LineStepsPerPixel = 4;

} // namespace

RoundedArt::RoundedArt(const RoundedShape& pixels)
    : shape{.radius = std::floor(std::max(pixels.radius, pixels.blur)),
            .lineWidth = std::ceil(pixels.lineWidth * LineStepsPerPixel) / LineStepsPerPixel,
            .blur = std::floor(pixels.blur)}
{
}

float RoundedArt::Corner() const
{
    // With radius 0 and a line of 1.25 the corner is 3, so the line ends before the middle that is
    // stretched.
    return std::max(shape.radius, std::ceil(shape.lineWidth) + 1);
}

uint64_t RoundedArt::Key() const
{
    constexpr uint64_t NeverHandedOut = uint64_t{1} << 63;
    const auto bits = [](float value) { return static_cast<uint64_t>(value); };
    return NeverHandedOut | bits(shape.radius) << 32 | bits(shape.lineWidth * LineStepsPerPixel) << 16 |
           bits(shape.blur);
}

float RoundedArt::Coverage(Vec2 fromMiddle) const
{
    const Vec2 fromArcCentre = glm::abs(fromMiddle) - (Corner() - shape.radius);
    // Negative inside the shape, 0 on its edge.
    const float outside = glm::length(glm::max(fromArcCentre, Vec2(0))) +
                          std::min(std::max(fromArcCentre.x, fromArcCentre.y), 0.0F) - shape.radius;
    if (shape.blur > 0)
        return 1 - glm::smoothstep(-shape.blur, shape.blur, outside);

    const auto within = [](float distance) { return std::clamp(0.5F - distance, 0.0F, 1.0F); };
    // A line is the filled shape less the same shape moved inwards: 1 pixel inside the edge, a
    // line of 2 gives 1 - 0 = 1.
    return shape.lineWidth > 0 ? within(outside) - within(outside + shape.lineWidth) : within(outside);
}

Raster RoundedArt::Rasterise(float scale) const
{
    const int side = static_cast<int>(Size().x * scale);
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float coverage = Coverage((Vec2(x, y) + 0.5F) / scale - Size() / 2.0F);
            // Half coverage gives 128 in all four bytes, which is white with its alpha multiplied
            // in.
            bitmap.Row(y)[x] = 0x01010101u * static_cast<uint32_t>(std::lround(coverage * 255));
        }
    }
    return {std::move(bitmap), {Vec2(0), Size()}};
}

} // namespace zelmo
