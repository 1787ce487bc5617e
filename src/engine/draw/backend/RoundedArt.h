#pragma once

#include "engine/draw/backend/Artwork.h"

namespace zelmo {

/// The edge of a rounded rectangle.
struct RoundedShape {
    float radius = 0;
    float lineWidth = 0; ///< 0 fills the inside
    float blur = 0;
};

/// The four white corners of a rounded rectangle, pushed together. Its middle row and column are stretched
/// to make a rectangle of any size.
class RoundedArt final : public Artwork {
public:
    /// Corners that are larger than this many pixels are drawn smaller and magnified.
    static constexpr float LargestCorner = 192;

    /// Takes the shape in pixels, and rounds it so that there are not too many different ones.
    explicit RoundedArt(const RoundedShape& pixels);

    /// How far the picture reaches outside the rectangle.
    float Margin() const { return shape.blur + 1; }
    /// How far a corner reaches into the rectangle.
    float Corner() const;

    uint64_t Key() const override;
    Vec2 Size() const override { return Vec2(2 * (Margin() + Corner())); }
    Raster Rasterise(float scale) const override;

private:
    float Coverage(Vec2 fromMiddle) const;

    RoundedShape shape;
};

} // namespace zelmo
