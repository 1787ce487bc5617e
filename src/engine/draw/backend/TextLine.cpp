#include "engine/draw/backend/TextLine.h"

#include "engine/draw/backend/Cairo.h"
#include "engine/draw/backend/Fingerprint.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace zelmo {
namespace {

constexpr float OutlineStepsPerUnit = 4;

float FromPango(int length)
{
    return static_cast<float>(length) / PANGO_SCALE;
}

/// The font's whole description, such as "Quicksand Medium Bold 64px".
std::string DescriptionOf(PangoFont* font)
{
    if (!font)
        return {};
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_describe(font));
    const Owned<char, g_free> text(pango_font_description_to_string(description.get()));
    return text.get();
}

/// Tells apart lines whose letters look different: their fonts, glyphs and where each lies. A text made
/// again, such as a score that comes back or a word that each customer says, then finds its images in the
/// atlas. Lines carry no attributes, such as underlines, that draw more than the glyphs.
uint64_t KeyOfGlyphs(const PangoLayoutLine& line)
{
    Fingerprint fingerprint;
    fingerprint.Add("a line of text");
    for (const GSList* each = line.runs; each; each = each->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(each->data);
        fingerprint.Add(DescriptionOf(run.item->analysis.font));
        for (const int offset : {run.y_offset, run.start_x_offset, run.end_x_offset, run.glyphs->num_glyphs})
            fingerprint.Add(static_cast<uint32_t>(offset));
        for (const PangoGlyphInfo& glyph : std::span(run.glyphs->glyphs, run.glyphs->num_glyphs)) {
            fingerprint.Add(glyph.glyph);
            for (const int length : {glyph.geometry.width, glyph.geometry.x_offset, glyph.geometry.y_offset})
                fingerprint.Add(static_cast<uint32_t>(length));
        }
    }
    return Artwork::KeyFor(fingerprint.value);
}

} // namespace

TextLine::TextLine(PangoLayoutLine* line, TextRange range, int prefixBytes)
    : layout(g_object_ref(line->layout)), line(line), range(range),
      firstIndex(line->start_index + prefixBytes)
{
    PangoRectangle inked;
    PangoRectangle logical;
    pango_layout_line_get_extents(line, &inked, &logical);
    width = FromPango(logical.width);
    ink = {{FromPango(inked.x), -FromPango(inked.y + inked.height)},
           {FromPango(inked.x + inked.width), -FromPango(inked.y)}};
}

bool TextLine::ReadsRightToLeft() const
{
    const bool isInVisualOrder = firstIndex != line->start_index;
    return isInVisualOrder || pango_layout_line_get_resolved_direction(line) == PANGO_DIRECTION_RTL;
}

float TextLine::CaretAt(size_t index) const
{
    const size_t offset = std::clamp(index, range.begin, range.end) - range.begin;
    int x = 0;
    if (offset == 0) {
        pango_layout_line_index_to_x(line, firstIndex, false, &x);
    } else {
        // The far edge of the character before, which is where typing has just put it in either direction.
        const char* text = pango_layout_get_text(layout.get());
        const char* before = g_utf8_prev_char(text + firstIndex + offset);
        pango_layout_line_index_to_x(line, static_cast<int>(before - text), true, &x);
    }
    return FromPango(x);
}

size_t TextLine::IndexAt(float x) const
{
    int index = 0;
    int charactersOn = 0;
    pango_layout_line_x_to_index(line, pango_units_from_double(x), &index, &charactersOn);
    const char* text = pango_layout_get_text(layout.get());
    const auto offset = g_utf8_offset_to_pointer(text + index, charactersOn) - (text + firstIndex);
    return std::min(range.begin + std::max<ptrdiff_t>(offset, 0), range.end);
}

uint64_t TextLine::Key() const
{
    // Not every line that is laid out is drawn: a text that shrinks to fit is laid out at several sizes.
    if (key == 0)
        key = KeyOfGlyphs(*line);
    return key;
}

bool TextLine::HoldsScale(float scale, uint64_t frame) const
{
    constexpr float Tolerance = 1e-4F;
    if (std::exchange(lastFrame, frame) != frame)
        scaleBefore = std::exchange(lastScale, scale);
    return scaleBefore == 0 || std::abs(scale - scaleBefore) < Tolerance * scale;
}

TextLine::Art::Art(const TextLine& line, float outlineWidth)
    : line(line),
      outlineSteps(static_cast<uint16_t>(std::clamp(outlineWidth, 0.0F, NominalSize) * OutlineStepsPerUnit))
{
}

float TextLine::Art::OutlineWidth() const
{
    return outlineSteps / OutlineStepsPerUnit;
}

struct TextLine::Art::Letters {
    Rect pixels; ///< of the raster, in the line's lengths times the scale, y up
    float scale;
    float outlineWidth;
    std::shared_ptr<const cairo_path_t> path; ///< in the raster's pixels, y down
};

Raster TextLine::Art::Rasterise(float scale) const
{
    return Fill(LettersAt(scale));
}

std::function<Raster()> TextLine::Art::ThreadWork(Vec2 scale) const
{
    return [letters = LettersAt(std::max(scale.x, scale.y))] { return Fill(letters); };
}

TextLine::Art::Letters TextLine::Art::LettersAt(float scale) const
{
    // Whole pixels from the origin, so that the baseline is sharp, and a transparent one all round.
    const Rect pixels{glm::floor((line.ink.min - OutlineWidth()) * scale) - 1.0F,
                      glm::ceil((line.ink.max + OutlineWidth()) * scale) + 1.0F};

    // Cairo leaves out of a path the letters that lie outside the surface, so it is made over one of the
    // raster's size, but of one channel.
    const Vec2 size = pixels.Size();
    const CairoSurface surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(size.x), static_cast<int>(size.y)));
    const CairoContext context(cairo_create(surface.get()));
    cairo_t* cairo = context.get();
    cairo_translate(cairo, -pixels.min.x, pixels.max.y);
    cairo_scale(cairo, scale, scale);
    pango_cairo_layout_line_path(cairo, line.line);
    // Cairo keeps a path in pixels, and gives it as it keeps it once the scaling is undone.
    cairo_identity_matrix(cairo);
    return {pixels, scale, OutlineWidth(),
            std::shared_ptr<const cairo_path_t>(cairo_copy_path(cairo), cairo_path_destroy)};
}

Raster TextLine::Art::Fill(const Letters& letters)
{
    const Vec2 size = letters.pixels.Size();
    Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));

    const CairoContext context = ContextOn(bitmap);
    cairo_t* cairo = context.get();
    cairo_append_path(cairo, letters.path.get());
    // The outline's pen is drawn at the letters' scale.
    cairo_translate(cairo, -letters.pixels.min.x, letters.pixels.max.y);
    cairo_scale(cairo, letters.scale, letters.scale);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    if (letters.outlineWidth > 0) {
        cairo_set_line_width(cairo, 2 * letters.outlineWidth);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cairo);
    }
    cairo_fill(cairo);
    return {std::move(bitmap), {letters.pixels.min / letters.scale, letters.pixels.max / letters.scale}};
}

} // namespace zelmo
