#include "engine/draw/Painter.h"

#include "engine/draw/backend/Gpu.h"
#include "engine/draw/backend/RoundedArt.h"
#include "engine/draw/backend/SpriteArt.h"
#include "engine/draw/backend/TextBlock.h"

#include <algorithm>
#include <cmath>

namespace zelmo {
namespace {

const Rect Whole{{0, 0}, {1, 1}};
const AtlasImage NoImage;
/// From this many pixels on, cheaper shading saves more than the break in the batch costs.
constexpr float LargeArea = 150 * 150;
/// A sprite shown this much larger along one axis than along the other is rasterised for each axis: a
/// backdrop stretched over a screen turned the other way would otherwise take several times the pixels that
/// it shows. A sprite closer to its shape is rasterised for the larger, as its pixels should be square.
constexpr float StretchedOutOfShape = 2;

bool HasArea(const Rect& rect)
{
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

Rect Intersection(const Rect& a, const Rect& b)
{
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

Rect Inset(const Rect& rect, Vec2 distance)
{
    return {rect.min + distance, rect.max - distance};
}

Vec2 PointOf(const Rect& rect, Vec2 fraction)
{
    return glm::mix(rect.min, rect.max, fraction);
}

Rect PartOf(const Rect& rect, const Rect& fractions)
{
    return {PointOf(rect, fractions.min), PointOf(rect, fractions.max)};
}

/// One of the nine patches that `inner` cuts `outer` into.
Rect Patch(const Rect& outer, const Rect& inner, int column, int row)
{
    const std::array cuts = {outer.min, inner.min, inner.max, outer.max};
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

Rect FilledPart(FillFrom from, float amount)
{
    switch (from) {
    case FillFrom::Left:
        return {{0, 0}, {amount, 1}};
    case FillFrom::Right:
        return {{1 - amount, 0}, {1, 1}};
    case FillFrom::Bottom:
        return {{0, 0}, {1, amount}};
    default:
        return {{0, 1 - amount}, {1, 1}};
    }
}

/// The slice of `rect` that a hand sweeps from the top; clockwise for a positive angle.
Mesh Sector(const Rect& rect, float degrees)
{
    constexpr float ToNextCornerOrSide = 45;
    Mesh mesh{.uv = {{0.5F, 0.5F}, {0.5F, 1}}};
    for (float swept = 0; swept < std::abs(degrees);) {
        swept = std::min(swept + ToNextCornerOrSide, std::abs(degrees));
        const Vec2 hand = Affine::Rotation(-std::copysign(swept, degrees)).yAxis;
        const int tip = static_cast<int>(mesh.uv.size());
        mesh.uv.push_back(0.5F + 0.5F * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
        mesh.triangles.insert(mesh.triangles.end(), {0, tip - 1, tip});
    }
    for (const Vec2 uv : mesh.uv)
        mesh.vertices.push_back(PointOf(rect, uv));
    return mesh;
}

/// The part of `rect`, in fractions of it, that an upright transform takes inside `clip`. Its `min` is above
/// its `max` if there is none.
Rect FractionsInside(const Affine& transform, const Rect& rect, const Rect& clip)
{
    const Vec2 start = transform.Apply(rect.min);
    const Vec2 end = transform.Apply(rect.max);
    const Vec2 extent = end - start;
    Rect inside = Whole;
    for (int axis = 0; axis < 2; ++axis) {
        const bool within = std::min(start[axis], end[axis]) >= clip.min[axis] &&
                            std::max(start[axis], end[axis]) <= clip.max[axis];
        if (within || extent[axis] == 0)
            continue;
        float low = (clip.min[axis] - start[axis]) / extent[axis];
        float high = (clip.max[axis] - start[axis]) / extent[axis];
        if (extent[axis] < 0)
            std::swap(low, high);
        inside.min[axis] = std::max(inside.min[axis], low);
        inside.max[axis] = std::min(inside.max[axis], high);
    }
    return inside;
}

/// The corners of an upright quad from the bottom left, counter-clockwise, cut to the part of it that is
/// shown. Two of them give the other two.
std::array<Vertex, 4> UprightCorners(const Affine& transform, const Rect& rect, const Rect& uv,
                                     const Rect& shown, const Rect& clip, PackedColor color)
{
    const Vec2 from = glm::clamp(transform.Apply(PointOf(rect, shown.min)), clip.min, clip.max);
    const Vec2 to = glm::clamp(transform.Apply(PointOf(rect, shown.max)), clip.min, clip.max);
    const Vec2 uvFrom = PointOf(uv, shown.min);
    const Vec2 uvTo = PointOf(uv, shown.max);
    return {{{from, uvFrom, color},
             {{to.x, from.y}, {uvTo.x, uvFrom.y}, color},
             {to, uvTo, color},
             {{from.x, to.y}, {uvFrom.x, uvTo.y}, color}}};
}

/// Whether each pixel of an upright quad from `from` to `to` shows one texel of a texture of `textureSize`,
/// its centre on the pixel's centre.
bool OnTexels(const Vertex& from, const Vertex& to, Vec2 textureSize)
{
    // Far below what the driver's filtering resolves; enough for rounding in the coordinates.
    constexpr float Slack = 1.0F / 4096;
    for (int axis = 0; axis < 2; ++axis) {
        const float pixels = to.position[axis] - from.position[axis];
        const float texels = (to.uv[axis] - from.uv[axis]) * textureSize[axis];
        if (pixels == 0 || std::abs(std::abs(texels) - std::abs(pixels)) > Slack)
            return false;
        // Where the texels run against the pixels, a pixel's edge must still meet a texel's.
        const float direction = texels * pixels < 0 ? -1.0F : 1.0F;
        const float offset = from.uv[axis] * textureSize[axis] - direction * from.position[axis];
        if (std::abs(offset - std::round(offset)) > Slack)
            return false;
    }
    return true;
}

/// Takes the points (0, 0), (1, 0) and (0, 1) to the values at the corners of one of a mesh's triangles.
Affine Span(const std::vector<Vec2>& values, const Mesh& mesh, size_t first)
{
    const auto at = [&](size_t corner) { return values.at(mesh.triangles.at(first + corner)); };
    return {at(1) - at(0), at(2) - at(0), at(0)};
}

/// The units that one pixel of the sprite takes up on the mesh, on average.
float UnitsPerPixel(const Mesh& mesh, const Sprite& sprite)
{
    float units = 0;
    float fraction = 0;
    for (size_t first = 0; first < mesh.triangles.size(); first += 3) {
        units += std::abs(Span(mesh.vertices, mesh, first).Determinant());
        fraction += std::abs(Span(mesh.uv, mesh, first).Determinant());
    }
    return fraction > 0 ? std::sqrt(units / (fraction * sprite.PixelSize().x * sprite.PixelSize().y)) : 0;
}

} // namespace

Painter::Painter(Gpu& gpu, Vec2 surfaceSize, bool rehearsal)
    : gpu(gpu), surface{Vec2(0), surfaceSize}, state{.transform = {}, .clip = surface}, rehearsal(rehearsal)
{
}

void Painter::Tint(Color color)
{
    state.tint = state.tint * color;
}

void Painter::ClipTo(const Rect& rect)
{
    const Rect pixels = state.transform.Apply(rect);
    state.clip = Intersection(state.clip, {glm::round(pixels.min), glm::round(pixels.max)});
}

bool Painter::IsVisible(const Rect& rect) const
{
    // What is foreseen may be about to fade in, or to scroll into view.
    if (state.foreseeing)
        return !state.transform.IsFlat();
    return state.tint.a > 0 && !state.transform.IsFlat() &&
           HasArea(Intersection(state.transform.Apply(rect), state.clip));
}

void Painter::FillRect(const Rect& rect, Color color)
{
    if (HasArea(rect) && color.a > 0 && IsVisible(rect))
        DrawQuad({.shading = Shading::Flat}, rect, Whole, color, true);
}

void Painter::FillPolygon(const std::vector<Vec2>& corners, Color color)
{
    if (corners.size() < 3 || state.transform.IsFlat() || !Draws())
        return;

    std::vector<Vertex> body;
    Vec2 centre(0);
    for (const Vec2 corner : corners) {
        body.push_back({state.transform.Apply(corner), {}, Packed(color)});
        centre += body.back().position / static_cast<float>(corners.size());
    }
    const Material material{.clip = state.clip};
    gpu.batcher.Add(material, body);

    // Each edge fades out over one more pixel.
    for (size_t i = 0; i < body.size(); ++i) {
        const Vertex& from = body[i];
        const Vertex& to = body[(i + 1) % body.size()];
        const Vec2 edge = to.position - from.position;
        Vec2 outward = Normalized(Vec2(edge.y, -edge.x));
        outward *= glm::sign(glm::dot(outward, from.position - centre));
        gpu.batcher.Add(material, std::array{from, to, Vertex{to.position + outward, {}, {}},
                                             Vertex{from.position + outward, {}, {}}});
    }
}

void Painter::FillRounded(const Rect& rect, float radius, Color color)
{
    DrawRounded(rect, {.radius = radius}, color);
}

void Painter::StrokeRounded(const Rect& rect, float radius, float lineWidth, Color color)
{
    if (lineWidth > 0)
        DrawRounded(rect, {.radius = radius, .lineWidth = lineWidth}, color);
}

void Painter::DrawShadow(const Rect& rect, float radius, float blur, Color color)
{
    DrawRounded(rect, {.radius = radius, .blur = blur}, color);
}

void Painter::DrawRounded(const Rect& rect, RoundedShape shape, Color color)
{
    if (!HasArea(rect) || color.a <= 0 || !IsVisible(Inset(rect, Vec2(-shape.blur))))
        return;

    // From here on a unit is a pixel. An upright box lies on whole ones, which keeps its edges sharp.
    const Scope scope(*this);
    const float scale = state.transform.LargestScale();
    Rect box{rect.min * scale, rect.max * scale};
    if (state.transform.IsUpright()) {
        box = state.transform.Apply(rect);
        box = {glm::round(box.min), glm::round(box.min) + glm::max(glm::round(box.Size()), Vec2(1))};
        state.transform = {};
    } else {
        Transform(Affine::Scaling(Vec2(1 / scale)));
    }

    const float halfSide = std::min(box.Size().x, box.Size().y) / 2;
    const auto inPixels = [&](float length) { return std::clamp(length * scale, 0.0F, halfSide); };
    const float corner = inPixels(std::max({shape.radius, shape.lineWidth, shape.blur}));
    const float zoom = std::max(1.0F, corner / RoundedArt::LargestCorner);
    const RoundedArt art(
        {inPixels(shape.radius) / zoom, inPixels(shape.lineWidth) / zoom, inPixels(shape.blur) / zoom});

    const Rect middle = Inset(box, Vec2(std::min(art.Corner() * zoom, halfSide)));
    const Rect centreOfArt{Vec2(0.5F), Vec2(0.5F)};
    DrawPatches(gpu.atlas.Exact(art, 1), Inset(box, Vec2(-art.Margin() * zoom)), middle, centreOfArt, color,
                false);
    if (shape.lineWidth == 0)
        FillRect(middle, color);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color)
{
    DrawFilled(sprite, rect, FillFrom::Left, 1, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float pixelSize)
{
    if (!sprite.IsSliced())
        return DrawSprite(sprite, rect, color);
    if (!HasArea(rect) || color.a <= 0 || !IsVisible(rect))
        return;

    const SliceBorders borders = sprite.Borders();
    const Vec2 before(borders.left, borders.bottom);
    const Vec2 after(borders.right, borders.top);
    // Borders that do not fit shrink together, so that corners keep their shape.
    const Vec2 room = rect.Size() / (before + after);
    pixelSize = std::min({pixelSize, room.x, room.y});

    const Rect middle{rect.min + before * pixelSize, rect.max - after * pixelSize};
    const Rect middleOfSprite{before / sprite.PixelSize(), 1.0F - after / sprite.PixelSize()};
    DrawPatches(ImageOf(sprite, pixelSize), rect, middle, middleOfSprite, color, true);
}

void Painter::DrawFilled(const Sprite& sprite, const Rect& rect, FillFrom from, float amount, Color color)
{
    if (!sprite || amount <= 0 || color.a <= 0 || !IsVisible(rect))
        return;

    amount = std::min(amount, 1.0F);
    if (from == FillFrom::Clockwise || from == FillFrom::CounterClockwise)
        return DrawMesh(Sector(rect, amount * (from == FillFrom::Clockwise ? 360 : -360)), sprite, color);

    const Vec2 unitsPerPixel = glm::abs(rect.Size()) / sprite.PixelSize();
    const Rect part = FilledPart(from, amount);
    DrawPart(ImageOf(sprite, unitsPerPixel), PartOf(rect, part), part, color);
}

void Painter::Foresee(const Sprite& sprite, const Rect& rect)
{
    if (!sprite)
        return;
    const Vec2 unitsPerPixel = glm::abs(rect.Size()) / sprite.PixelSize();
    // Written so that a sprite of no pixels, whose division gives no number, is passed over too.
    if (!(unitsPerPixel.x > 0 && unitsPerPixel.y > 0 && std::isfinite(unitsPerPixel.x + unitsPerPixel.y)))
        return;
    ForeseeAt(sprite, AtlasScale(unitsPerPixel));
}

void Painter::DrawText(const TextLayout& text, const Rect& box, Color color, const TextOutline& outline)
{
    if (text.Text().empty() || text.Style().size <= 0 || color.a <= 0)
        return;

    const TextBlock& block = text.Block();
    const Rect place = text.PlaceIn(box);
    const auto drawLines = [&](float outlineWidth, Color lineColor) {
        for (size_t i = 0; i < block.Lines().size(); ++i) {
            const Scope scope(*this);
            const Vec2 origin = block.OriginOf(i);
            Transform(Affine::Translation({place.min.x + origin.x, place.max.y - origin.y}));
            Transform(Affine::Scaling(Vec2(block.LineScale())));
            DrawTextLine(block.Lines()[i], outlineWidth / block.LineScale(), lineColor);
        }
    };
    if (outline.width > 0)
        drawLines(outline.width, outline.color * White.WithAlpha(color.a));
    drawLines(0, color);
}

void Painter::DrawTextLine(const TextLine& line, float outlineWidth, Color color)
{
    if (!HasArea(line.Ink()) || !IsVisible(Inset(line.Ink(), Vec2(-outlineWidth))))
        return;

    // A text at rest gets an image of exactly its size, on whole pixels. One that is growing makes do.
    const TextLine::Art art(line, outlineWidth);
    const float scale = state.transform.LargestScale();
    const bool atRest = line.HoldsScale(scale, gpu.atlas.Frame());
    if (state.foreseeing) {
        if (rehearsal)
            return;
        if (atRest)
            gpu.atlas.ForeseeExact(art, scale);
        else
            gpu.atlas.Foresee(art, Vec2(scale));
        return;
    }
    if (atRest && state.transform.IsUpright())
        state.transform.origin = glm::round(state.transform.origin);
    const AtlasImage& image = atRest ? gpu.atlas.Exact(art, scale) : gpu.atlas.Near(art, scale);
    DrawPart(image, image.covers, Whole, color);
}

void Painter::DrawMesh(const Mesh& mesh, const Sprite& sprite, Color color)
{
    if (!IsVisible(mesh.Bounds()))
        return;

    Material material;
    Rect uv = Whole;
    if (sprite && !mesh.uv.empty()) {
        const AtlasImage& image = ImageOf(sprite, UnitsPerPixel(mesh, sprite));
        material = {.shading = Shading::Tinted, .texture = image.texture};
        uv = image.uv;
    }
    for (size_t first = 0; first < mesh.triangles.size(); first += 3)
        DrawTriangle(material, mesh, first, uv, color);
}

void Painter::DrawMesh(const Mesh& mesh, const RenderTarget& target,
                       const std::optional<Threshold>& threshold)
{
    const Gpu::TargetPicture* picture = gpu.PictureOf(target);
    if (!picture || !HasArea(picture->content) || mesh.uv.empty())
        return;

    const Material material{.shading = threshold ? Shading::Threshold : Shading::Tinted,
                            .texture = picture->framebuffer->texture.Name(),
                            .threshold = threshold.value_or(Threshold{})};
    for (size_t first = 0; first < mesh.triangles.size(); first += 3) {
        const Affine uv = Span(mesh.uv, mesh, first);
        if (uv.IsFlat())
            continue;
        // Most of the target is usually empty, and shading all of it would be slow in software.
        const Scope scope(*this);
        ClipTo((Span(mesh.vertices, mesh, first) * uv.Inverse()).Apply(picture->content));
        DrawTriangle(material, mesh, first, Whole, White);
    }
}

const AtlasImage& Painter::ImageOf(const Sprite& sprite, float unitsPerPixel)
{
    return ImageAt(sprite, Vec2(unitsPerPixel * state.transform.LargestScale()));
}

const AtlasImage& Painter::ImageOf(const Sprite& sprite, Vec2 unitsPerPixel)
{
    return ImageAt(sprite, AtlasScale(unitsPerPixel));
}

const AtlasImage& Painter::ImageAt(const Sprite& sprite, Vec2 scale)
{
    if (!state.foreseeing)
        return gpu.atlas.Near(*sprite.Art(), scale);
    ForeseeAt(sprite, scale);
    return NoImage;
}

void Painter::ForeseeAt(const Sprite& sprite, Vec2 scale)
{
    // A rehearsal gathers what its frame waits for, which comes first.
    if (!rehearsal)
        gpu.atlas.Foresee(*sprite.Art(), scale);
}

Vec2 Painter::AtlasScale(Vec2 unitsPerPixel) const
{
    const Vec2 scale =
        unitsPerPixel * Vec2(glm::length(state.transform.xAxis), glm::length(state.transform.yAxis));
    if (std::max(scale.x, scale.y) > StretchedOutOfShape * std::min(scale.x, scale.y))
        return scale;
    return Vec2(std::max(unitsPerPixel.x, unitsPerPixel.y) * state.transform.LargestScale());
}

void Painter::DrawPatches(const AtlasImage& image, const Rect& outer, const Rect& inner,
                          const Rect& innerPart, Color color, bool withMiddle)
{
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect patch = Patch(outer, inner, column, row);
            if (HasArea(patch) && (withMiddle || row != 1 || column != 1))
                DrawImage(image, patch, Patch(Whole, innerPart, column, row), color);
        }
    }
}

/// Leaves out the image's transparent margin.
void Painter::DrawPart(const AtlasImage& image, const Rect& rect, const Rect& part, Color color)
{
    const Rect inked = Intersection(part, image.content);
    if (!HasArea(inked))
        return;
    const Rect share{(inked.min - part.min) / part.Size(), (inked.max - part.min) / part.Size()};
    DrawImage(image, PartOf(rect, share), inked, color);
}

void Painter::DrawImage(const AtlasImage& image, const Rect& rect, const Rect& part, Color color)
{
    const Vec2 textureSize =
        image.page ? Vec2(image.page->Pixels().width, image.page->Pixels().height) : Vec2(0);
    DrawQuad({.shading = Shading::Tinted, .texture = image.texture}, rect, PartOf(image.uv, part), color,
             image.opaque, textureSize);
}

/// An upright quad that reaches past the surface is cut to it first: in software, the driver's own cutting of
/// triangles at the edges costs more than the drawing itself. The scissor keeps to the clip.
void Painter::DrawQuad(Material material, const Rect& rect, const Rect& uv, Color color, bool opaque,
                       Vec2 textureSize)
{
    if (!Draws())
        return;
    const auto packed = Packed(color);
    std::array<Vertex, 4> corners;
    bool onTexels = false;
    if (state.transform.IsUpright()) {
        const Rect shown = FractionsInside(state.transform, rect, surface);
        if (!HasArea(shown))
            return;
        corners = UprightCorners(state.transform, rect, uv, shown, surface, packed);
        onTexels = material.texture != 0 && OnTexels(corners[0], corners[2], textureSize);
    } else {
        const std::array<Vec2, 4> fractions = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        for (size_t i = 0; i < corners.size(); ++i)
            corners[i] = {state.transform.Apply(PointOf(rect, fractions[i])), PointOf(uv, fractions[i]),
                          packed};
    }

    if (std::abs(rect.Size().x * rect.Size().y * state.transform.Determinant()) >= LargeArea) {
        material.blend = !opaque || packed[3] != 255;
        if (material.shading == Shading::Tinted && packed == PackedColor{255, 255, 255, 255})
            material.shading = Shading::Copy;
    }
    material.clip = state.clip;
    gpu.batcher.Add(material, corners, onTexels);
}

void Painter::DrawTriangle(Material material, const Mesh& mesh, size_t first, const Rect& uv, Color color)
{
    if (!Draws())
        return;
    std::array<Vertex, 3> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto vertex = static_cast<size_t>(mesh.triangles.at(first + i));
        const Vec2 fraction = mesh.uv.empty() ? Vec2(0) : glm::clamp(mesh.uv.at(vertex), 0.0F, 1.0F);
        corners[i] = {state.transform.Apply(mesh.vertices.at(vertex)), PointOf(uv, fraction),
                      Packed(mesh.colors.empty() ? color : color * mesh.colors.at(vertex))};
    }
    material.clip = state.clip;
    gpu.batcher.Add(material, corners);
}

PackedColor Painter::Packed(Color color) const
{
    const Color tinted = color * state.tint;
    const float alpha = std::clamp(tinted.a, 0.0F, 1.0F);
    const auto byte = [alpha](float value) {
        return static_cast<uint8_t>(std::clamp(value, 0.0F, 1.0F) * alpha * 255 + 0.5F);
    };
    return {byte(tinted.r), byte(tinted.g), byte(tinted.b), byte(state.additive ? 0 : 1)};
}

} // namespace zelmo
