/*
 * Pins down text shaping and line breaking. Shape passes a text, an ordered list of fonts and a
 * language to ShapeText; each glyph that comes back names its font by index into that list and its
 * character by cluster. The line break checks use no font and compare one entry per character.
 */
#include "text_test_support.h"
#include <gtest/gtest.h>

#include <engine/text/line_breaks.h>
#include <engine/text/text_shaper.h>

namespace {

using engine::LineBreak;
using engine::ShapedGlyph;

std::vector<ShapedGlyph> Shape(std::u32string_view text, std::vector<const engine::Font*> fonts,
                               std::string_view language = "en") {
    return engine::ShapeText(text, fonts, language);
}

TEST(TextShaper, GlyphsFollowTheTextWithTheFontsAdvancesAndKerning) {
    const engine::Font& font = *text_testing::Quicksand();
    const auto glyphs = Shape(U"Hello", {&font});
    ASSERT_EQ(glyphs.size(), 5u);
    // One glyph per character is expected here, so cluster i must be i. Glyph 0 is ruled out
    // because it stands for a character the font lacks.
    for (std::uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(glyphs[i].cluster, i);
        EXPECT_EQ(glyphs[i].font, 0u);
        EXPECT_NE(glyphs[i].glyph, 0u);
        EXPECT_GT(glyphs[i].advance, 0.1f);
        EXPECT_LT(glyphs[i].advance, 1.f);
    }
    EXPECT_EQ(glyphs[2].glyph, glyphs[3].glyph);

    // A kerned pair sits closer than its glyphs' own advances.
    const float apart = Shape(U"A", {&font})[0].advance + Shape(U"V", {&font})[0].advance;
    const auto pair = Shape(U"AV", {&font});
    // The margin of 0.01 keeps a mere rounding difference from passing as kerning.
    EXPECT_LT(pair[0].advance + pair[1].advance, apart - 0.01f);
}

TEST(TextShaper, EachCharacterTakesTheFirstFontThatHasItAndSpacesStayInTheirRun) {
    const engine::Font& latin = *text_testing::Quicksand();
    const engine::Font& cjk = *text_testing::MicroHei();
    const auto glyphs = Shape(U"A中 文B", {&latin, &cjk});
    ASSERT_EQ(glyphs.size(), 5u);
    const std::vector<std::uint32_t> fonts{glyphs[0].font, glyphs[1].font, glyphs[2].font, glyphs[3].font,
                                           glyphs[4].font};
    // The space at index 2 stands between two characters of font 1 and comes from font 1 as well,
    // instead of going back to the head of the list.
    EXPECT_EQ(fonts, (std::vector<std::uint32_t>{0, 1, 1, 1, 0}));
    EXPECT_EQ(glyphs[1].glyph, cjk.GlyphIndex(U'中'));
    EXPECT_EQ(glyphs[4].cluster, 4u);

    // No font has it: the first font's missing-glyph box.
    const auto missing = Shape(U"中", {&latin});
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].font, 0u);
    EXPECT_EQ(missing[0].glyph, 0u);
}

TEST(TextShaper, NewlinesShapeAsSpaces) {
    const engine::Font& font = *text_testing::Quicksand();
    const auto glyphs = Shape(U"a\nb", {&font});
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[1].glyph, font.GlyphIndex(U' '));
}

TEST(LineBreaks, WordsCjkCharactersAndNewlines) {
    using enum LineBreak;
    // Entry i speaks of the place after character i. Of the two spaces at 4 and 5 only the last
    // allows a break, and the newline at 7 carries the Must itself.
    EXPECT_EQ(engine::FindLineBreaks(U"a bc  d\ne", "en"),
              (std::vector<LineBreak>{None, Allow, None, None, None, Allow, None, Must, None}));
    // Between ideographs and kana, but never before the full stop.
    EXPECT_EQ(engine::FindLineBreaks(U"天気です。", "ja"),
              (std::vector<LineBreak>{Allow, Allow, Allow, None, None}));
    // Korean only between words: a word of syllables, or of syllables and figures, stays whole.
    EXPECT_EQ(engine::FindLineBreaks(U"요리 3개", "ko"),
              (std::vector<LineBreak>{None, None, Allow, None, None}));
    // The same syllables may be split under "ja", so the language decides, not the script alone.
    EXPECT_EQ(engine::FindLineBreaks(U"요리", "ja"), (std::vector<LineBreak>{Allow, None}));
    EXPECT_EQ(engine::FindLineBreaks(U"end\n", "en").back(), Must);
    EXPECT_TRUE(engine::FindLineBreaks(U"", "en").empty());
}

} // namespace
