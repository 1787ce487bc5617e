#pragma once

#include "engine/platform/backend/Shaders.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zelmo {

/// Red, green, blue and alpha, premultiplied: a colour with an alpha of 0 adds light.
using PackedColor = std::array<uint8_t, 4>;

struct Vertex {
    Vec2 position; ///< pixels
    Vec2 uv;
    PackedColor color;
};

/// All that triangles must share to be drawn in one call.
struct Material {
    Shading shading = Shading::Flat;
    unsigned texture = 0;
    bool blend = true;
    Rect clip{};
    Threshold threshold{};

    bool operator==(const Material&) const = default;
};

/// Collects triangles in order, and hands them to OpenGL whenever the material changes.
class Batcher {
public:
    Batcher();
    ~Batcher();

    /// Goes on drawing into `area` (pixels) of an OpenGL framebuffer.
    void Begin(unsigned framebuffer, const Rect& area);
    /// Fills the area. Costs nothing when the area holds only that colour already.
    void Clear(Color color);
    /// Fills the whole framebuffer.
    void ClearAll(Color color);
    /// Adds a triangle or a convex polygon. `onTexels` says that each of its pixels shows one texel, centre
    /// on centre, so that the nearest texel gives what blending the four nearest would.
    void Add(const Material& material, std::span<const Vertex> corners, bool onTexels = false);
    void Flush();
    /// Draws one pixel of the framebuffer with each shading, blended and not, sampling `texture`, and for the
    /// shadings of the atlas's images also at the nearest texel.
    /// The driver makes its code for a program and a blend state when it first draws with them; this does it
    /// before any frame needs them.
    void WarmUp(unsigned framebuffer, unsigned texture);

    /// The box around all triangles since `Begin`. Its `min` is above its `max` if there were none.
    const Rect& Touched() const { return touched; }

private:
    Shading CheapestShading() const;
    void Sample(bool nearest);
    void Upload();
    void ClipTo(const Rect& clip) const;

    Shaders shaders;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned nearestSampler = 0;
    bool samplingNearest = false;
    size_t bufferBytes = 0; ///< the size of the vertex buffer's storage
    Rect area;
    Rect touched;
    Material current;
    std::vector<Vertex> vertices;
    bool batchOnTexels = true; ///< every triangle of the batch so far
    /// What the whole framebuffer was filled with, while nothing has been drawn over it.
    std::optional<Color> clearedWith;
};

} // namespace zelmo
