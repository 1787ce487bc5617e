#pragma once

#include "engine/draw/backend/TextLine.h"

#include <string_view>
#include <vector>

namespace zelmo {

/// A text broken into lines at one font size. Lengths are in the style's units, from the top left, y down.
class TextBlock {
public:
    /// Lays the text out at the largest size at which it fits as the style asks.
    static TextBlock Fitted(std::string_view text, const TextStyle& style);
    /// Loads the fonts' configuration and files on another thread, so that the first text laid out finds
    /// them read. Each thread still has a font map of its own.
    static void LoadFontsAhead();

    /// There is always at least one.
    const std::vector<TextLine>& Lines() const { return lines; }
    float FontSize() const { return style.size; }
    /// Units to one of a line's nominal lengths.
    float LineScale() const { return style.size / TextLine::NominalSize; }
    float LineHeight() const;
    Vec2 Size() const;
    int MissingGlyphs() const { return missingGlyphs; }

    /// The share of spare width that goes to the left: 0, a half or 1.
    float Alignment() const;
    /// The left end of a line's baseline.
    Vec2 OriginOf(size_t line) const;

private:
    TextBlock(std::string_view text, const TextStyle& style);

    void AddParagraph(std::string_view paragraph, size_t offset);
    void AddVisualParagraph(std::string_view paragraph, size_t offset);
    TextLine VisualLine(std::string_view text, size_t offset, std::string_view prefix = {}) const;
    bool FitsInto(Vec2 box) const;
    /// Pango's units across a wrapped line.
    int NominalWrapWidth() const;

    /// Keeps the lines that fit into the height, and ends the last of them in an ellipsis.
    void CutToHeight(std::string_view text, float height);
    TextLine LineEndingInEllipsis(std::string_view rest, TextRange line) const;
    TextLine VisualLineEndingInEllipsis(std::string_view paragraph, size_t offset, TextRange line) const;
    void MeasureWidth();

    TextStyle style;
    std::vector<TextLine> lines;
    float width = 0;
    int missingGlyphs = 0;
    bool splitsWord = false;
};

} // namespace zelmo
