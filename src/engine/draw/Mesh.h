#pragma once

#include "engine/scene/Math.h"

#include <vector>

namespace zelmo {

/// Flat triangles built in code. They are drawn from either side.
struct Mesh {
    std::vector<Vec2> vertices{};
    std::vector<Vec2> uv{}; ///< per vertex: 0 to 1 across the picture, from its bottom left; may be empty
    std::vector<Color> colors{};  ///< per vertex; may be empty
    std::vector<int> triangles{}; ///< three vertex numbers each

    /// A rectangle that shows a whole picture. Its vertices run counter-clockwise from the bottom left.
    static Mesh Quad(const Rect& rect);

    Rect Bounds() const;
};

/// Turns overlapping soft blobs into one body of liquid: what is more opaque than `level` is filled with the
/// renderer's colour and edged with a rim, and the rest is not drawn.
struct Threshold {
    float level = 0.4F;
    float rimWidth = 0.15F; ///< the range of opacity above `level` that takes the rim's colour
    Color rimColor = White;

    bool operator==(const Threshold&) const = default;
};

} // namespace zelmo
