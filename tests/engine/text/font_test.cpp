#include "text_test_support.h"
#include <gtest/gtest.h>
#include <support/fixtures.h>

namespace {

using engine::Font;
using engine::FontError;

TEST(Font, LoadsItsFaceAndMetricsFromTheSystemFontFolders) {
    const Font& font = *text_testing::Quicksand();
    EXPECT_EQ(font.FamilyName(), "Quicksand");
    EXPECT_EQ(font.StyleName(), "Bold");
    // 1000 units to the em: 1000 up, 250 down, no line gap.
    EXPECT_FLOAT_EQ(font.Ascender(), 1.f);
    EXPECT_FLOAT_EQ(font.Descender(), -0.25f);
    EXPECT_FLOAT_EQ(font.LineHeight(), 1.25f);
    EXPECT_TRUE(font.HasGlyph(U'Q'));
    EXPECT_FALSE(font.HasGlyph(U'中'));
    EXPECT_NE(font.Id(), text_testing::MicroHei()->Id());
}

TEST(Font, AMissingOrBrokenFileIsAnErrorThatNamesIt) {
    try {
        Font::Load("/no/such/font.ttf");
        ADD_FAILURE() << "loaded a missing font";
    } catch (const FontError& error) {
        EXPECT_STREQ(error.what(), "The font file /no/such/font.ttf cannot be opened.");
    }
    const std::filesystem::path notAFont =
        testing_support::SourceFolder("tests/fixtures/text/strings") / "locales.yaml";
    try {
        Font::Load(notAFont);
        ADD_FAILURE() << "loaded a text file as a font";
    } catch (const FontError& error) {
        EXPECT_NE(std::string(error.what()).find(notAFont.string() + " is not a font FreeType can read"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_THROW(Font::Load(text_testing::Quicksand()->File(), 3), FontError);
}

TEST(Font, GlyphsAreDistanceFieldsPositiveInsideThatReachPastTheInk) {
    const Font& font = *text_testing::Quicksand();
    const engine::GlyphBitmap bar = font.RenderDistanceField(font.GlyphIndex(U'l'));
    ASSERT_GT(bar.width, 2 * Font::SDF_SPREAD);
    ASSERT_EQ(bar.pixels.size(), static_cast<std::size_t>(bar.width * bar.height));
    const auto at = [&](int x, int y) { return bar.pixels[static_cast<std::size_t>(y * bar.width + x)]; };
    // The middle of the stem is inside; the field's border lies about a spread outside the ink.
    EXPECT_GT(at(bar.width / 2, bar.height / 2), 128);
    for (int x = 0; x < bar.width; ++x) {
        EXPECT_LT(at(x, 0), 16);
        EXPECT_LT(at(x, bar.height - 1), 16);
    }
    // The 'l' stands on the baseline and rises to about the ascender: the field adds the spread to both.
    EXPECT_NEAR(bar.top - bar.height, -Font::SDF_SPREAD, 2);
    EXPECT_EQ(font.RenderDistanceField(font.GlyphIndex(U' ')).width, 0);
}

TEST(Font, EveryDrawingLaneDrawsTheSameField) {
    // MicroHei is the second kind of file: a collection, whose spare faces must open the same face.
    for (const Font* font : {text_testing::Quicksand().get(), text_testing::MicroHei().get()}) {
        const std::uint32_t glyph = font->GlyphIndex(U'g');
        const engine::GlyphBitmap expected = font->RenderDistanceField(glyph);
        ASSERT_GT(expected.width, 0);
        for (int lane = 0; lane < Font::DRAWING_LANES; ++lane) {
            std::string problem;
            const engine::GlyphBitmap drawn = font->DrawDistanceField(glyph, lane, problem);
            EXPECT_EQ(problem, "");
            EXPECT_EQ(drawn.pixels, expected.pixels) << font->FamilyName() << " lane " << lane;
            EXPECT_EQ(drawn.left, expected.left);
            EXPECT_EQ(drawn.top, expected.top);
        }
    }
    std::string problem;
    EXPECT_THROW(text_testing::Quicksand()->DrawDistanceField(1, Font::DRAWING_LANES, problem),
                 engine::ArgumentOutOfRangeError);
}

} // namespace
