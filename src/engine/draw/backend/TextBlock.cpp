#include "engine/draw/backend/TextBlock.h"

#include "engine/draw/ArabicShaping.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <future>
#include <string>

namespace zelmo {
namespace {

constexpr float LineHeightInEms = 1.25F;
/// Puts the middle of a capital letter on the middle of its line.
constexpr float BaselineBelowMiddleInEms = 0.35F;
constexpr float ShrinkStep = 0.94F;
constexpr std::string_view LeftToRightOverride = "\u202D";
constexpr std::string_view Ellipsis = "\u2026";
constexpr const char* FallbackFonts =
    ",Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Devanagari,WenQuanYi Micro Hei";

using Layout = Owned<PangoLayout, g_object_unref>;

/// Without hinting, so that a text keeps its proportions when it is scaled.
PangoContext* NewContext()
{
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

Layout NewLayout(std::string_view text, FontWeight weight, PangoContext* context)
{
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    // Quicksand's medium weight is installed as a family of its own.
    const std::string family = weight == FontWeight::Medium ? "Quicksand Medium" : "Quicksand";
    pango_font_description_set_family(font.get(), (family + FallbackFonts).c_str());
    pango_font_description_set_weight(font.get(),
                                      weight == FontWeight::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), TextLine::NominalSize * PANGO_SCALE);

    Layout layout(pango_layout_new(context));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    return layout;
}

/// Replaces each byte that is not UTF-8 by a question mark, which keeps all offsets.
std::string Repaired(std::string_view text)
{
    std::string repaired(text);
    const char* end = repaired.data() + repaired.size();
    for (const char* bad = repaired.data(); !g_utf8_validate(bad, end - bad, &bad);)
        repaired[bad - repaired.data()] = '?';
    return repaired;
}

bool StartsInsideWord(const PangoLayoutLine& line)
{
    const char* text = pango_layout_get_text(line.layout);
    int count = 0;
    const PangoLogAttr* characters = pango_layout_get_log_attrs_readonly(line.layout, &count);
    return line.start_index > 0 &&
           !characters[g_utf8_pointer_to_offset(text, text + line.start_index)].is_line_break;
}

Layout NewLayout(std::string_view text, FontWeight weight)
{
    static PangoContext* const context = NewContext();
    return NewLayout(text, weight, context);
}

} // namespace

void TextBlock::LoadFontsAhead()
{
    // A thread has fonts of its own, but what they are read from is shared.
    static const std::future<void> loading = std::async(std::launch::async, [] {
        const Owned<PangoContext, g_object_unref> context(NewContext());
        for (const FontWeight weight : {FontWeight::Regular, FontWeight::Medium, FontWeight::Bold}) {
            const Layout layout = NewLayout("Aa", weight, context.get());
            pango_layout_get_unknown_glyphs_count(layout.get());
        }
    });
}

TextBlock TextBlock::Fitted(std::string_view text, const TextStyle& style)
{
    const std::string repaired = Repaired(text);
    const float smallest = style.minSize > 0 ? style.minSize : style.size / 2;
    for (TextStyle tried = style;; tried.size = std::max(tried.size * ShrinkStep, smallest)) {
        TextBlock block(repaired, tried);
        if (block.FitsInto(style.fitInto))
            return block;
        if (tried.size <= smallest) {
            if (style.ellipsis && style.fitInto.y > 0)
                block.CutToHeight(repaired, style.fitInto.y);
            return block;
        }
        // A text takes room as the square of its size. One that is far too long to fit at the smallest size
        // skips the sizes in between, for a long text takes long to lay out.
        const float shrinking = smallest / tried.size;
        if (style.ellipsis && block.Size().y * shrinking * shrinking > 2 * style.fitInto.y)
            tried.size = smallest;
    }
}

TextBlock::TextBlock(std::string_view text, const TextStyle& style) : style(style)
{
    for (size_t begin = 0; begin <= text.size();) {
        const size_t end = std::min(text.find('\n', begin), text.size());
        std::string_view paragraph = text.substr(begin, end - begin);
        if (paragraph.ends_with('\r'))
            paragraph.remove_suffix(1);

        if (IsShapedArabic(paragraph))
            AddVisualParagraph(paragraph, begin);
        else
            AddParagraph(paragraph, begin);
        begin = end + 1;
    }
    MeasureWidth();
}

void TextBlock::MeasureWidth()
{
    width = std::ranges::max_element(lines, {}, &TextLine::Width)->Width() * LineScale();
}

void TextBlock::AddParagraph(std::string_view paragraph, size_t offset)
{
    const Layout layout = NewLayout(paragraph, style.weight);
    if (style.wrapWidth > 0 && style.size > 0) {
        pango_layout_set_width(layout.get(), NominalWrapWidth());
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }

    for (GSList* entry = pango_layout_get_lines_readonly(layout.get()); entry; entry = entry->next) {
        auto* line = static_cast<PangoLayoutLine*>(entry->data);
        const size_t begin = offset + line->start_index;
        lines.emplace_back(line, TextRange{begin, begin + line->length}, 0);
        splitsWord = splitsWord || StartsInsideWord(*line);
    }
    missingGlyphs += lines.back().MissingGlyphs();
}

/// A paragraph in visual order begins at its right end, so its lines are taken off from there.
void TextBlock::AddVisualParagraph(std::string_view paragraph, size_t offset)
{
    const TextLine whole = VisualLine(paragraph, 0);
    const auto fits = [&](size_t begin, size_t end) {
        return style.wrapWidth <= 0 ||
               (whole.CaretAt(end) - whole.CaretAt(begin) - 1) * LineScale() <= style.wrapWidth;
    };
    const auto wordStart = [&](size_t end) { return end == 0 ? 0 : paragraph.rfind(' ', end - 1) + 1; };

    for (size_t end = paragraph.size();;) {
        size_t begin = wordStart(end);
        while (begin > 0 && fits(wordStart(begin - 1), end))
            begin = wordStart(begin - 1);
        lines.push_back(VisualLine(paragraph.substr(begin, end - begin), offset + begin));
        if (begin == 0)
            break;
        end = begin - 1;
    }
    missingGlyphs += whole.MissingGlyphs();
}

/// Without the override Pango would reverse the line a second time. The prefix is drawn at the left end.
TextLine TextBlock::VisualLine(std::string_view text, size_t offset, std::string_view prefix) const
{
    const Layout layout =
        NewLayout(std::string(LeftToRightOverride).append(prefix).append(text), style.weight);
    pango_layout_set_auto_dir(layout.get(), false);
    pango_layout_set_single_paragraph_mode(layout.get(), true);
    return {pango_layout_get_line_readonly(layout.get(), 0),
            {offset, offset + text.size()},
            static_cast<int>(LeftToRightOverride.size() + prefix.size())};
}

int TextBlock::NominalWrapWidth() const
{
    constexpr float WidestNominalLine = 1e6F;
    // The extra unit keeps a text on its line when it is wrapped to its own measured width.
    return pango_units_from_double(std::min(style.wrapWidth / LineScale(), WidestNominalLine) + 1);
}

void TextBlock::CutToHeight(std::string_view text, float height)
{
    constexpr float Tolerance = 1e-3F;
    const auto fitting = static_cast<size_t>(std::max(1.0F, std::floor(height / LineHeight() + Tolerance)));
    if (lines.size() <= fitting || style.wrapWidth <= 0)
        return;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(fitting), lines.end());

    const TextRange last = lines.back().Range();
    const size_t lineFeed = last.begin == 0 ? std::string_view::npos : text.rfind('\n', last.begin - 1);
    const size_t paragraphBegin = lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
    std::string_view paragraph = text.substr(paragraphBegin, text.find('\n', last.begin) - paragraphBegin);
    if (paragraph.ends_with('\r'))
        paragraph.remove_suffix(1);

    const size_t paragraphEnd = paragraphBegin + paragraph.size();
    TextLine cut = IsShapedArabic(paragraph)
                       ? VisualLineEndingInEllipsis(paragraph, paragraphBegin, last)
                       : LineEndingInEllipsis(text.substr(last.begin, paragraphEnd - last.begin), last);
    lines.pop_back();
    lines.push_back(std::move(cut));
    MeasureWidth();
}

/// The rest of the paragraph from the line on, cut where Pango puts the ellipsis. The line keeps its range.
/// The ellipsis shows also where the rest of the paragraph fits, for more paragraphs follow then.
TextLine TextBlock::LineEndingInEllipsis(std::string_view rest, TextRange line) const
{
    const Layout layout = NewLayout(std::string(rest).append(Ellipsis), style.weight);
    pango_layout_set_width(layout.get(), pango_units_from_double(style.wrapWidth / LineScale()));
    pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    return {pango_layout_get_line_readonly(layout.get(), 0), line, 0};
}

/// In visual order the rest of the paragraph lies to the left, and so does the ellipsis. The line gives up
/// letters at its left end until the ellipsis fits beside it.
TextLine TextBlock::VisualLineEndingInEllipsis(std::string_view paragraph, size_t offset,
                                               TextRange line) const
{
    const TextLine whole = VisualLine(paragraph, 0);
    const float room = style.wrapWidth / LineScale() - VisualLine(Ellipsis, 0).Width();
    const size_t end = line.end - offset;
    size_t begin = line.begin - offset;
    while (begin < end && whole.CaretAt(end) - whole.CaretAt(begin) - 1 > room)
        begin = g_utf8_next_char(paragraph.data() + begin) - paragraph.data();
    return VisualLine(paragraph.substr(begin, end - begin), offset + begin, Ellipsis);
}

bool TextBlock::FitsInto(Vec2 box) const
{
    if (box == Vec2(0))
        return true;
    const Vec2 size = Size() - LineScale();
    return !splitsWord && (box.x <= 0 || size.x <= box.x) && (box.y <= 0 || size.y <= box.y);
}

float TextBlock::LineHeight() const
{
    return style.size * LineHeightInEms * style.lineSpacing;
}

Vec2 TextBlock::Size() const
{
    return {width, LineHeight() * static_cast<float>(lines.size())};
}

float TextBlock::Alignment() const
{
    if (style.align == TextAlign::Center)
        return 0.5F;
    const bool startsRight = style.align == TextAlign::Start && lines.front().ReadsRightToLeft();
    return style.align == TextAlign::Right || startsRight ? 1 : 0;
}

Vec2 TextBlock::OriginOf(size_t line) const
{
    const float spare = width - lines[line].Width() * LineScale();
    const float middle = (static_cast<float>(line) + 0.5F) * LineHeight();
    return {spare * Alignment(), middle + BaselineBelowMiddleInEms * style.size};
}

} // namespace zelmo
