/*
 * Gathers polygons as triangles and draws neighbours of the same material in one call. Add flushes
 * when the material changes, and Begin and the clears flush before they act, so things appear in
 * the order they were added. The last batch waits for a Flush by the caller. Begin sets the area
 * that clip rectangles and clears are relative to. Colours are taken as premultiplied by their
 * alpha.
 */
#include "engine/platform/backend/Batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

namespace zelmo {
namespace {

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset)
{
    glEnableVertexAttribArray(location);
    // Colour bytes are normalised, so 255 reaches the shader as 1.0; floats pass unchanged. The
    // offset counts from the start of the buffer bound at this moment.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

constexpr auto OpaqueWhite = std::bit_cast<uint32_t>(PackedColor{255, 255, 255, 255});

void SetEnabled(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

void ClearWith(Color color)
{
    // Premultiplied to match the blending set in Begin: white at alpha 0.5 clears to 0.5 in all
    // four channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Batcher::Batcher()
{
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    // While bound, a sampler overrides the texture's own filtering, so the same texture can be
    // drawn either way without changing it.
    glGenSamplers(1, &nearestSampler);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Batcher::~Batcher()
{
    glDeleteSamplers(1, &nearestSampler);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void Batcher::Begin(unsigned framebuffer, const Rect& newArea)
{
    // What is pending belongs to the old framebuffer and is clipped by the old area, so it is
    // drawn before either changes.
    Flush();
    area = newArea;
    clearedWith.reset();
    // Inside out, so that the first corner sets both ends: in an area of 100 by 50, a corner at
    // (10, 20) makes both (10, 20).
    touched = {area.Size(), Vec2(0)};

    const glm::ivec2 corner(area.min);
    const glm::ivec2 size(area.Size());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

// Returning early skips no pending batch: ClearAll sets the colour after a flush, and Add forgets
// it as soon as it takes a polygon.
void Batcher::Clear(Color color)
{
    // In software a clear of part of the framebuffer costs as much as drawing over it.
    if (clearedWith == color)
        return;
    Flush();
    ClipTo({Vec2(0), area.Size()});
    ClearWith(color);
    // The area no longer shows the colour that ClearAll left.
    clearedWith.reset();
}

void Batcher::ClearAll(Color color)
{
    Flush();
    // glClear obeys the scissor, which would spare everything outside the last clip.
    glDisable(GL_SCISSOR_TEST);
    ClearWith(color);
    clearedWith = color;
}

void Batcher::Add(const Material& material, std::span<const Vertex> corners, bool onTexels)
{
    // Fewer than three corners enclose nothing, and the size computed below would wrap round.
    if (corners.size() < 3)
        return;
    if (material != current) {
        Flush();
        current = material;
    }
    clearedWith.reset();
    // One polygon off the texels makes the whole batch smooth. The first of a batch starts the
    // flag afresh, whatever the last batch left in it.
    batchOnTexels = (batchOnTexels || vertices.empty()) && onTexels;
    const size_t first = vertices.size();
    // A fan around the first corner, so the polygon must be convex: four corners become the
    // triangles 0 1 2 and 0 2 3, six vertices. The pointer is taken after the resize, which may
    // move the storage.
    vertices.resize(first + 3 * (corners.size() - 2));
    Vertex* next = &vertices[first];
    for (size_t i = 2; i < corners.size(); ++i) {
        *next++ = corners[0];
        *next++ = corners[i - 1];
        *next++ = corners[i];
    }
    for (const Vertex& corner : corners)
        touched = {glm::min(touched.min, corner.position), glm::max(touched.max, corner.position)};
}

void Batcher::Flush()
{
    if (vertices.empty())
        return;

    shaders.Use(CheapestShading(), area.Size(), current.threshold);
    glBindTexture(GL_TEXTURE_2D, current.texture);
    Sample(batchOnTexels);
    SetEnabled(GL_BLEND, current.blend);
    ClipTo(current.clip);
    Upload();
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    vertices.clear();
}

// Flushes after each Add, so every combination is a draw of its own: two each for Flat and
// Threshold, four each for Copy and Tinted, twelve in all. The area is left at one pixel, so a
// Begin must come before other drawing.
void Batcher::WarmUp(unsigned framebuffer, unsigned texture)
{
    constexpr std::array Shadings = {Shading::Flat, Shading::Copy, Shading::Tinted, Shading::Threshold};
    // Not white, or a tinted batch would be drawn as a plain copy.
    constexpr PackedColor Grey = {128, 128, 128, 255};
    const Rect pixel{Vec2(0), Vec2(1)};
    const std::array<Vertex, 4> corners = {
        {{{0, 0}, {0, 0}, Grey}, {{1, 0}, {1, 0}, Grey}, {{1, 1}, {1, 1}, Grey}, {{0, 1}, {0, 1}, Grey}}};
    Begin(framebuffer, pixel);
    for (const Shading shading : Shadings) {
        // Only quads of the atlas' images are sampled at the nearest texel.
        const bool fromImages = shading == Shading::Copy || shading == Shading::Tinted;
        for (const bool blend : {false, true}) {
            for (const bool nearest : {false, true}) {
                if (nearest && !fromImages)
                    continue;
                Add({.shading = shading, .texture = texture, .blend = blend, .clip = pixel}, corners,
                    nearest);
                Flush();
            }
        }
    }
}

/// Tinting with white changes nothing, and in software each step of shading costs.
Shading Batcher::CheapestShading() const
{
    const auto isWhite = [](const Vertex& vertex) {
        return std::bit_cast<uint32_t>(vertex.color) == OpaqueWhite;
    };
    // The vertices are looked through only for a tinted batch, and only up to the first that is
    // not white.
    const bool plain = current.shading == Shading::Tinted && std::ranges::all_of(vertices, isWhite);
    return plain ? Shading::Copy : current.shading;
}

/// In software, blending the four nearest texels costs about as much as all the rest of a textured pixel.
void Batcher::Sample(bool nearest)
{
    if (nearest == samplingNearest)
        return;
    samplingNearest = nearest;
    // Sampler 0 hands filtering back to the texture's own settings.
    glBindSampler(0, nearest ? nearestSampler : 0);
}

/// One buffer serves every batch, and grows only when one does not fit: new storage for each batch cost a
/// software driver more than all the rest of handing it over.
void Batcher::Upload()
{
    const size_t bytes = vertices.size() * sizeof(Vertex);
    if (bytes > bufferBytes) {
        // Rounded up to a power of two, so that slightly larger batches still fit: 1500 bytes
        // reserve 2048.
        bufferBytes = std::bit_ceil(bytes);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferBytes), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
}

void Batcher::ClipTo(const Rect& clip) const
{
    // With the area at (100, 0), a clip that starts at (20, 30) is cut at (120, 30) in the
    // framebuffer.
    const glm::ivec2 corner(area.min + clip.min);
    // A clip turned inside out has a negative size, which glScissor rejects, keeping the old
    // rectangle; zero lets nothing through.
    const glm::ivec2 size(glm::max(clip.Size(), Vec2(0)));
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace zelmo
