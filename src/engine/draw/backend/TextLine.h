#pragma once

#include "engine/draw/TextLayout.h"
#include "engine/draw/backend/Artwork.h"
#include "engine/draw/backend/Owned.h"

#include <pango/pango.h>

namespace zelmo {

/// One shaped line of a text. Every text is shaped at one nominal size and scaled, so that it breaks at the
/// same words on every screen. Lengths here are nominal, from the left end of the baseline, y up.
class TextLine {
public:
    static constexpr float NominalSize = 64;

    /// Byte `range.begin` of the whole text is the first character of `line`, after `prefixBytes` that were
    /// put in front of it for Pango alone.
    TextLine(PangoLayoutLine* line, TextRange range, int prefixBytes);

    const TextRange& Range() const { return range; }
    float Width() const { return width; }
    /// The box around the letters.
    const Rect& Ink() const { return ink; }
    bool ReadsRightToLeft() const;
    /// In the whole paragraph that the line is part of.
    int MissingGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout.get()); }

    /// The caret before a byte of the whole text.
    float CaretAt(size_t index) const;
    size_t IndexAt(float x) const;

    /// The same for lines of the same letters, which look the same.
    uint64_t Key() const;
    /// Notes the scale at which the line is drawn, and tells whether it was the same in the frame before.
    bool HoldsScale(float scale, uint64_t frame) const;

    /// The line's letters in white, grown by an outline.
    class Art final : public Artwork {
    public:
        Art(const TextLine& line, float outlineWidth);

        uint64_t Key() const override { return line.Key() + outlineSteps; }
        Vec2 Size() const override { return line.ink.Size() + 2 * OutlineWidth(); }
        Raster Rasterise(float scale) const override;
        float LargestScale() const override { return 16; }
        /// Pango's fonts and layouts are for this thread alone, so the letters' path is made here, and
        /// another thread fills it.
        bool HasThreadWork() const override { return true; }
        std::function<Raster()> ThreadWork(Vec2 scale) const override;

    private:
        struct Letters;

        float OutlineWidth() const;
        /// The path of the letters, grown by the outline, in the pixels of a raster at `scale`.
        Letters LettersAt(float scale) const;
        static Raster Fill(const Letters& letters);

        const TextLine& line;
        uint16_t outlineSteps;
    };

private:
    Owned<PangoLayout, g_object_unref> layout;
    PangoLayoutLine* line;
    TextRange range;
    int firstIndex; ///< where `range.begin` is in Pango's text
    float width;
    Rect ink;
    mutable uint64_t key = 0; ///< the same for lines of the same letters, once it is known
    mutable uint64_t lastFrame = 0;
    mutable float lastScale = 0;
    mutable float scaleBefore = 0; ///< in the frame before `lastFrame`; 0 if there was none
};

} // namespace zelmo
