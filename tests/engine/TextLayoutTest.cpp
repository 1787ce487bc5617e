/*
 * Checks how text becomes lines, carets, glyphs and pixels. The layout tests build a layout from a
 * string and a style and compare its lines, its size or its fitted size. The raster tests take one
 * line out of a layout's block, make its art and compare the pixels and the key that come from it.
 * Text positions are byte offsets into UTF-8, so one letter may take up two or three of them.
 */
#include "engine/draw/TextLayout.h"
#include "engine/draw/ArabicShaping.h"
#include "engine/draw/TextRenderer.h"
#include "engine/draw/backend/TextBlock.h"

#include <gmock/gmock.h>

#include <thread>

namespace zelmo {
namespace {

using testing::ElementsAre;

// Cutting by the offsets shows just what the layout counts to a line: "one two " keeps the space
// it broke at, while a newline belongs to no line.
std::vector<std::string> LinesOf(const TextLayout& layout)
{
    std::vector<std::string> lines;
    for (const auto [begin, end] : layout.Lines())
        lines.push_back(layout.Text().substr(begin, end - begin));
    return lines;
}

TEST(TextLayout, WrapsAtTheSameWordsInAnyUnit)
{
    for (const float size : {0.2F, 20.0F}) {
        const TextLayout layout("one two three four\n\nfive", {.size = size, .wrapWidth = 5 * size});

        EXPECT_THAT(LinesOf(layout), ElementsAre("one two ", "three four", "", "five"));
        EXPECT_LE(layout.Size().x, 5 * size);
        // Four lines, the empty one included, are 5 sizes high, so a line is 1.25 times the text
        // size: 25 at size 20.
        EXPECT_FLOAT_EQ(layout.Size().y, 5 * size);
    }
}

TEST(TextLayout, ShrinksToFitWithoutSplittingAWord)
{
    TextLayout layout("Einstellungen", {.size = 20, .wrapWidth = 100, .fitInto = {100, 100}});
    EXPECT_THAT(LinesOf(layout), ElementsAre("Einstellungen"));
    EXPECT_LT(layout.FittedSize(), 17);
    EXPECT_GT(layout.Size().x, 90);

    // More than 90 wide below size 17, the word is still over 70 wide at 14, far beyond a box of
    // 10, and the minimum size wins.
    layout.Set("Einstellungen", {.size = 20, .fitInto = {10, 0}, .minSize = 14});
    EXPECT_EQ(layout.FittedSize(), 14);

    layout.Set("OK", {.size = 20, .fitInto = {100, 25}});
    EXPECT_EQ(layout.FittedSize(), 20);
}

TEST(TextLayout, KeepsTheLinesThatFitWhenItCannotShrinkIntoItsBox)
{
    std::string latin;
    std::string arabic;
    for (int word = 0; word < 30; ++word) {
        latin += "one two three ";
        arabic += "مرحبا بك صديقي ";
    }
    for (const std::string& text : {latin, ShapeArabic(arabic)}) {
        // With the minimum equal to the size nothing can shrink. Lines are 12.5 high, so three
        // take 37.5 of the 40 and a fourth would need 50.
        TextStyle style{.size = 10, .wrapWidth = 100, .fitInto = {100, 40}, .minSize = 10};
        const auto whole = LinesOf(TextLayout(text, style));
        style.ellipsis = true;
        const TextLayout cut(text, style);

        const auto kept = LinesOf(cut);
        ASSERT_EQ(kept.size(), 3U);
        EXPECT_EQ(kept[0], whole[0]);
        EXPECT_EQ(kept[1], whole[1]);
        EXPECT_TRUE(whole[2].ends_with(kept[2])) << "the ellipsis takes the place of the third line's end";
        EXPECT_LE(cut.Size().x, 100);
        EXPECT_LE(cut.Size().y, 40);
    }
}

TEST(TextRenderer, OverflowsOnlyABoxThatItCannotShrinkInto)
{
    struct Case {
        TextStyle style;
        bool overflows;
    };
    // The word is more than 5 wide at size 1. It fits a width of 10, still needs over 4.5 at the
    // minimum of 0.9 where the box has 2, and its line of 1.25 is too high for 0.5. Without a box
    // nothing can overflow.
    for (const auto& [style, overflows] : {
             Case{{.size = 1, .fitInto = {10, 2}}, false},
             Case{{.size = 1, .fitInto = {2, 2}, .minSize = 0.9F}, true},
             Case{{.size = 1, .fitInto = {20, 0.5F}, .minSize = 1}, true},
             Case{{.size = 1}, false},
         }) {
        TextRenderer text("Einstellungen", 1);
        text.style = style;
        EXPECT_EQ(text.Overflows(), overflows) << style.fitInto.x << " by " << style.fitInto.y;
    }
}

TEST(TextLayout, FindsEachCaretPositionAgain)
{
    const TextLayout layout("añb\nשלום", {.align = TextAlign::Center});

    // These are byte offsets at which a letter begins or a line ends: ñ takes bytes 1 and 2, the
    // newline is 4, and each Hebrew letter takes two from 5 on, up to the end at 13.
    for (const size_t index : {0, 1, 3, 4, 5, 7, 11, 13})
        EXPECT_EQ(layout.IndexAt(layout.CaretPosition(index) + Vec2(0, 5)), index);
    EXPECT_GT(layout.CaretPosition(3).x, layout.CaretPosition(1).x);
    EXPECT_LT(layout.CaretPosition(9).x, layout.CaretPosition(7).x);
    EXPECT_EQ(TextLayout().IndexAt({50, 50}), 0u);
}

TEST(TextLayout, HasGlyphsForEveryScriptAndSurvivesBrokenText)
{
    // The last text ends in a byte that UTF-8 never uses and in the first half of a two-byte
    // letter; neither may count as a missing glyph.
    for (const char* text :
         {"Größe", "Привет", "مرحبا", "שלום", "नमस्ते", "你好", "こんにちは", "bad \xFF\xC3"})
        EXPECT_EQ(TextLayout(text, {}).MissingGlyphs(), 0) << text;
    EXPECT_EQ(TextLayout("a\U0010FFF0", {}).MissingGlyphs(), 1);
}

/// The pixels that are not transparent in the left half of a bitmap, and in its right half.
std::pair<int, int> InkInHalves(const Bitmap& bitmap)
{
    std::pair<int, int> ink;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Doubling x avoids halving an odd width: with 5 columns, 0 to 2 count as left and 3
            // and 4 as right.
            if (bitmap.Row(y)[x] != 0)
                ++(2 * x < bitmap.width ? ink.first : ink.second);
        }
    }
    return ink;
}

TEST(TextLine, AnotherThreadRastersALineToTheSameBitsWithAllItsLetters)
{
    for (const float outlineWidth : {0.0F, 6.0F}) {
        for (const float scale : {0.25F, 1.5F}) {
            // Letters all alike: each half of the line holds as much ink, far from where it begins.
            auto layout = std::make_unique<TextLayout>(std::string(24, 'W'), TextStyle{.size = 30});
            const TextLine::Art art(layout->Block().Lines().front(), outlineWidth);
            const Raster here = art.Rasterise(scale);
            const std::function<Raster()> work = art.ThreadWork(Vec2(scale));
            // The work holds all it needs, without the line.
            layout.reset();
            Raster elsewhere;
            std::thread([&] { elsewhere = work(); }).join();

            EXPECT_TRUE(elsewhere.bitmap.pixels == here.bitmap.pixels) << outlineWidth << " at " << scale;
            EXPECT_EQ(elsewhere.covers, here.covers);
            const auto [left, right] = InkInHalves(here.bitmap);
            EXPECT_GT(left, 0);
            EXPECT_NEAR(right, left, left / 20) << outlineWidth << " at " << scale;
        }
    }
}

TEST(TextLine, OnlyLinesOfTheSameLettersLookAlikeToTheAtlas)
{
    // A line's key, and its raster, which must be the same wherever the key is.
    const auto keyAndRaster = [](std::string_view text, TextStyle style, size_t line = 0,
                                 float outlineWidth = 0) {
        const TextLayout layout(text, style);
        const TextLine::Art art(layout.Block().Lines().at(line), outlineWidth);
        const Raster raster = art.Rasterise(1.5F);
        return std::tuple(art.Key(), raster.bitmap.pixels, raster.covers);
    };
    const auto key = [&](auto... arguments) { return std::get<0>(keyAndRaster(arguments...)); };
    const TextStyle style{.size = 20};
    const auto score = keyAndRaster("2.09", style);

    // Every text is shaped at one size and scaled, and a line of a wrapped paragraph is like any other.
    EXPECT_TRUE(keyAndRaster("2.09", style) == score);
    EXPECT_TRUE(keyAndRaster("2.09", {.size = 45}) == score);
    EXPECT_TRUE(keyAndRaster("one 2.09", {.size = 20, .wrapWidth = 60}, 1) == score);
    for (const uint64_t other : {key("2.06", style), key("20.9", style),
                                 key("2.09", TextStyle{.size = 20, .weight = FontWeight::Bold}),
                                 key("2.09", style, size_t{0}, 2.0F)})
        EXPECT_NE(other, std::get<0>(score));
}

TEST(ArabicShaping, JoinsLettersAndReversesEachLineOnce)
{
    const std::string shaped = ShapeArabic("سلام 12\nplain text");

    // The four letters become three joined forms, as lam and alef share one, and stand in reverse
    // order. The digits keep theirs, and the Latin line is left as it was.
    EXPECT_EQ(shaped, "12 \uFEE1\uFEFC\uFEB3\nplain text");
    EXPECT_EQ(ShapeArabic(shaped), shaped);

    const TextLayout layout(ShapeArabic("سلام"), {});
    EXPECT_LT(layout.CaretPosition(0).x, layout.CaretPosition(9).x) << "it was reversed a second time";
}

TEST(ArabicShaping, AShapedSentenceWrapsFromItsFirstWord)
{
    // Shaping has put the first word at the end of the string, so lines have to be filled from
    // there: breaking from the front would put the last word on the first line.
    const TextLayout layout(ShapeArabic("مرحبا بك صديقي"), {.size = 20, .wrapWidth = 90});

    EXPECT_THAT(LinesOf(layout), ElementsAre(ShapeArabic("مرحبا بك"), ShapeArabic("صديقي")));
}

} // namespace
} // namespace zelmo
