#pragma once

#include "engine/draw/Affine.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/Sprite.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zelmo {

class Gpu;
class TextLayout;
class TextLine;
struct AtlasImage;
struct Material;
struct RoundedShape;
struct RenderTarget;

/// Where a partly filled sprite starts. The radial ones sweep around the centre from the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// A rim around the letters of a text.
struct TextOutline {
    float width = 0; ///< in the text's units; 0 for none
    Color color = Black;
};

/// What a `Renderer` draws with. Later calls cover earlier ones. Coordinates are the renderer's own, y up.
/// Whatever lies outside the clip rectangle costs next to nothing.
class Painter {
    struct State {
        Affine transform;
        Rect clip;
        Color tint{1, 1, 1, 1};
        bool additive = false;
        bool foreseeing = false;
    };

public:
    /// Puts back the transform, tint, blending and clip when it goes out of scope.
    class Scope {
    public:
        explicit Scope(Painter& painter) : painter(painter), saved(painter.state) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { painter.state = saved; }

    private:
        Painter& painter;
        State saved;
    };

    /// Paints on the current surface, at first in its pixels from the bottom left. A rehearsal paints
    /// nothing, but asks the atlas for every image that it would paint with.
    Painter(Gpu& gpu, Vec2 surfaceSize, bool rehearsal = false);

    /// Moves into a child's coordinates.
    void Transform(const Affine& childToCurrent) { state.transform = state.transform * childToCurrent; }
    /// Multiplies all colours from here on.
    void Tint(Color color);
    /// Adds light from here on instead of covering.
    void SetAdditive(bool additive) { state.additive = additive; }
    /// Narrows the clip to the upright box around `rect`.
    void ClipTo(const Rect& rect);
    /// Whether any of `rect` could show.
    bool IsVisible(const Rect& rect) const;

    void FillRect(const Rect& rect, Color color);
    /// A convex polygon with smooth edges.
    void FillPolygon(const std::vector<Vec2>& corners, Color color);
    /// A radius of half the shorter side or more gives a pill or a disc.
    void FillRounded(const Rect& rect, float radius, Color color);
    /// The line lies inside `rect`.
    void StrokeRounded(const Rect& rect, float radius, float lineWidth, Color color);
    /// A rounded rectangle that fades out from `blur` inside its edge to `blur` outside it.
    void DrawShadow(const Rect& rect, float radius, float blur, Color color);

    /// Stretches the sprite over `rect`.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = White);
    /// Stretches only what lies between the sprite's borders. One pixel of a border is `pixelSize` units.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color = White, float pixelSize = 1);
    /// Shows `amount` (0 to 1) of the sprite.
    void DrawFilled(const Sprite& sprite, const Rect& rect, FillFrom from, float amount, Color color = White);

    /// Draws nothing, but has the sprite rasterised ahead, as `DrawSprite` would need it for `rect`, so that
    /// a later scene that draws it there does not wait for it.
    void Foresee(const Sprite& sprite, const Rect& rect);

    /// From here on nothing is drawn, whether it would show or not, for what a later frame shows: sprites and
    /// texts are foreseen, and rounded shapes, which are rasterised on this thread, are placed now. A text
    /// at rest is placed once another thread has made it.
    void ForeseeOnly() { state.foreseeing = true; }
    bool IsRehearsal() const { return rehearsal; }

    /// Aligns the text in `box` as its style says. It is not clipped to the box.
    void DrawText(const TextLayout& text, const Rect& box, Color color, const TextOutline& outline = {});

    /// With an empty sprite the triangles are plainly coloured.
    void DrawMesh(const Mesh& mesh, const Sprite& sprite, Color color = White);
    /// Shows what a camera has drawn into `target` earlier in this frame.
    void DrawMesh(const Mesh& mesh, const RenderTarget& target, const std::optional<Threshold>& threshold);

private:
    const AtlasImage& ImageOf(const Sprite& sprite, float unitsPerPixel);
    /// For a sprite shown at `unitsPerPixel` along each of its axes.
    const AtlasImage& ImageOf(const Sprite& sprite, Vec2 unitsPerPixel);
    /// At the atlas's scale along each axis; none while foreseeing.
    const AtlasImage& ImageAt(const Sprite& sprite, Vec2 scale);
    void ForeseeAt(const Sprite& sprite, Vec2 scale);
    /// Neither in a rehearsal nor while foreseeing.
    bool Draws() const { return !rehearsal && !state.foreseeing; }
    /// The scale along each axis at which the atlas is asked for a sprite shown at `unitsPerPixel`.
    Vec2 AtlasScale(Vec2 unitsPerPixel) const;
    void DrawRounded(const Rect& rect, RoundedShape shape, Color color);
    void DrawTextLine(const TextLine& line, float outlineWidth, Color color);
    void DrawPatches(const AtlasImage& image, const Rect& outer, const Rect& inner, const Rect& innerPart,
                     Color color, bool withMiddle);
    void DrawPart(const AtlasImage& image, const Rect& rect, const Rect& part, Color color);
    void DrawImage(const AtlasImage& image, const Rect& rect, const Rect& part, Color color);
    /// `textureSize` is in texels, and 0 for a quad of one colour.
    void DrawQuad(Material material, const Rect& rect, const Rect& uv, Color color, bool opaque,
                  Vec2 textureSize = Vec2(0));
    void DrawTriangle(Material material, const Mesh& mesh, size_t first, const Rect& uv, Color color);
    /// Tinted and premultiplied.
    std::array<uint8_t, 4> Packed(Color color) const;

    Gpu& gpu;
    const Rect surface; ///< pixels
    State state;
    bool rehearsal;
};

} // namespace zelmo
