/*
 * Lays texts out with real fonts and checks the quads that come back: their lines, positions,
 * colours and atlas coordinates. LayOutText takes a request of text, fonts, style, box and
 * language, and draws the glyphs it needs into an atlas. The fixture keeps one atlas per test, so
 * successive layouts share its glyphs. Clusters serve to tell which character a quad came from,
 * which lets the tests check line breaks without fixed coordinates.
 */
#include "text_test_support.h"
#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <engine/text/fallback_fonts.h>
#include <engine/text/rich_text.h>
#include <engine/text/text_layout.h>

namespace {

using engine::GlyphQuad;
using engine::HorizontalAlignment;
using engine::TextLayout;
using engine::TextStyle;
using engine::Vector2;
using engine::VerticalAlignment;
using Clusters = std::vector<std::vector<std::uint32_t>>;
using FontList = std::vector<std::shared_ptr<const engine::Font>>;

// Supplies a layout call with defaults, so a test names only what it varies.
class TextLayoutTest : public testing_support::WorldTest {
protected:
    TextLayout Lay(std::string_view text, Vector2 box, TextStyle style = {}, FontList fonts = {},
                   std::string_view language = "en") {
        // An empty list is replaced by Quicksand, so a layout without fonts can't be requested
        // through this helper.
        if (fonts.empty()) fonts = {text_testing::Quicksand()};
        return engine::LayOutText({text, fonts, style, box, language}, atlas);
    }
    /// The width of a text on one line at the default size.
    float Width(std::string_view text) { return Lay(text, {1e6f, 1e6f}).bounds.width; }

    // Shared by the layouts of one test. Texture coordinates are fractions of its size, so those
    // of two layouts compare directly only if it did not grow in between.
    engine::GlyphAtlas atlas;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndCutsOnlyAWordWiderThanTheBox) {
    const float twoWords = Width("aaa bbb");
    // The extra unit keeps rounding from pushing the second word onto the next line.
    const TextLayout words = Lay("aaa bbb ccc", {twoWords + 1.f, 500.f});
    EXPECT_EQ(words.lines, 2);
    // Clusters 3 and 7 are the spaces, which give no quads.
    EXPECT_EQ(text_testing::ClustersByLine(words), (Clusters{{0, 1, 2, 4, 5, 6}, {8, 9, 10}}));
    EXPECT_TRUE(words.fits);
    EXPECT_LE(words.bounds.width, twoWords + 1.f);

    // There is room for four letters but not five, so the ten letters of this single word break
    // into four, four and two.
    const TextLayout cut = Lay("abcdefghij", {Width("abcd") + 0.5f, 500.f});
    EXPECT_EQ(text_testing::ClustersByLine(cut), (Clusters{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9}}));

    TextStyle noWrap;
    noWrap.wrap = false;
    const TextLayout oneLine = Lay("aaa bbb ccc", {twoWords + 1.f, 500.f}, noWrap);
    EXPECT_EQ(oneLine.lines, 1);
    // Without wrapping the line keeps its full width and the layout reports that it overflows.
    EXPECT_FALSE(oneLine.fits);
}

TEST_F(TextLayoutTest, NewlinesEndLinesAndStepByTheLineHeight) {
    const TextStyle style;
    const TextLayout layout = Lay("ab\ncd\n", {500.f, 500.f}, style);
    EXPECT_EQ(layout.lines, 3); // the last one empty
    // Clusters 2 and 5 are the newlines. The final one opens a third line that holds no quads.
    EXPECT_EQ(text_testing::ClustersByLine(layout), (Clusters{{0, 1}, {3, 4}}));
    // Quicksand: ascender 1, descender -0.25 and 1.25 from baseline to baseline.
    EXPECT_FLOAT_EQ(layout.bounds.height, (1.25f + 2 * 1.25f) * style.size);
    // Quads 0 and 2 are 'a' and 'c', the first glyphs of two successive lines. The step is
    // negative because y grows upwards.
    EXPECT_FLOAT_EQ(layout.quads[2].min.y - layout.quads[0].min.y, -1.25f * style.size);
    // An empty text has no lines at all, unlike the empty line after a trailing newline.
    EXPECT_EQ(Lay("", {500.f, 500.f}).lines, 0);
}

TEST_F(TextLayoutTest, ChineseAndJapaneseWrapBetweenCharactersButNotBeforeClosingPunctuation) {
    const FontList fonts{text_testing::Quicksand(), text_testing::MicroHei()};
    TextStyle style;
    // Three ideographs to a line; the full stop may not start one, so "す" goes down with it.
    const TextLayout layout = Lay("今日は良い天気です。", {3.5f * style.size, 500.f}, style, fonts, "ja");
    // A width of 3.5 sizes holds three full-width characters. The third line could take clusters 6
    // to 8, but that would leave the full stop, cluster 9, to start the fourth.
    EXPECT_EQ(text_testing::ClustersByLine(layout), (Clusters{{0, 1, 2}, {3, 4, 5}, {6, 7}, {8, 9}}));
}

// States the expected position as shares of the free space. Top alignment has a bottom of 1, since
// all the free height then lies below the text.
struct AlignmentCase {
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    float left;   ///< Of the free width, the part left of the text.
    float bottom; ///< Of the free height, the part below the text.
};

// Joins the layout fixture with the parameter, so the test can use both Lay and GetParam.
class TextAlignment : public TextLayoutTest, public testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextAlignment, PlacesTheLinesInTheBox) {
    const AlignmentCase& alignment = GetParam();
    TextStyle style;
    style.horizontal = alignment.horizontal;
    style.vertical = alignment.vertical;
    // Larger than the text both ways; with no free space the alignments could not be told apart.
    const Vector2 box{400.f, 300.f};
    const TextLayout layout = Lay("Soup\nof the day", box, style);
    const float width = Width("of the day");
    // The second line is the wider of the two, so it sets the width of the bounds.
    EXPECT_FLOAT_EQ(layout.bounds.width, width);
    EXPECT_NEAR(layout.bounds.x, alignment.left * (box.x - width), 1e-3f);
    EXPECT_NEAR(layout.bounds.y, alignment.bottom * (box.y - layout.bounds.height), 1e-3f);
    // Each line is aligned on its own: the first sits where "Soup" alone would.
    const float first = layout.quads.front().min.x - Lay("Soup", box, style).quads.front().min.x;
    // Only x is compared, because a text of one line sits at another height than the first of two.
    EXPECT_NEAR(first, 0.f, 1e-3f);
}

// The last case pairs Center with Top, showing that the two axes are handled independently.
INSTANTIATE_TEST_SUITE_P(
    , TextAlignment,
    testing::Values(AlignmentCase{HorizontalAlignment::Left, VerticalAlignment::Top, 0.f, 1.f},
                    AlignmentCase{HorizontalAlignment::Center, VerticalAlignment::Middle, 0.5f, 0.5f},
                    AlignmentCase{HorizontalAlignment::Right, VerticalAlignment::Bottom, 1.f, 0.f},
                    AlignmentCase{HorizontalAlignment::Center, VerticalAlignment::Top, 0.5f, 1.f}));

TEST_F(TextLayoutTest, AutoSizeTakesTheLargestSizeThatFitsWithinItsLimits) {
    TextStyle style;
    style.autoSize = true;
    style.minSize = 8.f;
    style.maxSize = 100.f;
    const Vector2 box{220.f, 90.f};
    const std::string_view text = "Bring the soup to the counter";
    const TextLayout fitted = Lay(text, box, style);
    EXPECT_TRUE(fitted.fits);
    // Strictly between the limits, so the size comes from fitting the box and not from clamping.
    EXPECT_GT(fitted.size, style.minSize);
    EXPECT_LT(fitted.size, style.maxSize);
    EXPECT_LE(fitted.bounds.width, box.x + 1e-2f);
    EXPECT_LE(fitted.bounds.height, box.y + 1e-2f);
    // A fixed size two percent larger must overflow, which bounds how far the fitted size may fall
    // short of the largest possible one.
    TextStyle larger;
    larger.size = fitted.size * 1.02f;
    EXPECT_FALSE(Lay(text, box, larger).fits);

    EXPECT_EQ(Lay("Hi", {1000.f, 1000.f}, style).size, style.maxSize);
    // Even the smallest size overflows here; the text is still laid out at that size and marked as
    // not fitting.
    const TextLayout crammed = Lay(text, {10.f, 5.f}, style);
    EXPECT_EQ(crammed.size, style.minSize);
    EXPECT_FALSE(crammed.fits);
}

TEST_F(TextLayoutTest, ColourTagsColourTheirGlyphsAndAreNotShown) {
    TextStyle style;
    style.color = {0.2f, 0.3f, 0.4f, 1.f};
    const TextLayout layout =
        Lay("a<color=#FF000080>b<color=#00ff00>c</color>d</color>e", {500.f, 100.f}, style);
    ASSERT_EQ(layout.quads.size(), 5u);
    // The tag's last two digits are alpha: hexadecimal 80 is 128, giving 128/255. A tag with six
    // digits has an alpha of 1.
    const engine::Color red{1.f, 0.f, 0.f, 128.f / 255.f};
    // The closing tags undo one colour at a time: 'd' returns to the red around the green, and 'e'
    // to the style's own colour.
    const std::vector<engine::Color> expected{style.color, red, {0.f, 1.f, 0.f, 1.f}, red, style.color};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(layout.quads[i].color, expected[i]) << i;
        // Clusters count the characters that are shown, not positions in the tagged source, so 'c'
        // is 2.
        EXPECT_EQ(layout.quads[i].cluster, i);
    }
    // Malformed UTF-8 shows as replacement characters, one for each byte that starts nothing.
    EXPECT_EQ(engine::ParseRichText("a\xff<color=#ffffff>\xe2\x82", style.color).text,
              U"a\uFFFD\uFFFD\uFFFD");
    // Not a colour tag: shown as written.
    EXPECT_EQ(Lay("<color=red>x</color>", {500.f, 100.f}).quads.size(), 12u);
    // A closing tag with nothing to close is still hidden. That also explains the 12 quads above:
    // the 11 characters of the opening tag and the x.
    EXPECT_EQ(Lay("</color>x", {500.f, 100.f}).quads.size(), 1u);
}

TEST_F(TextLayoutTest, QuadsMapTheirAtlasRectanglesAtTheTextsScaleAndCarryItsOutline) {
    // A separate atlas, small enough that this one text makes it grow.
    engine::GlyphAtlas small(64);
    TextStyle style;
    style.size = 72.f;
    style.outlineWidth = 0.05f;
    style.outlineColor = {0.f, 0.f, 1.f, 1.f};
    const FontList fonts{text_testing::Quicksand()};
    // Enough glyphs to grow the atlas while laying out: the uv follow its final size.
    const TextLayout layout =
        engine::LayOutText({"Soup of the day: leek and potato", fonts, style, {4000.f, 500.f}, "en"}, small);
    EXPECT_GT(small.Size().x, 64);
    EXPECT_EQ(layout.atlasSize, small.Size());
    const Vector2 atlasSize(small.Size());
    // Layout units per atlas texel, the factor between a glyph's field and its quad.
    const float pixel = style.size / engine::Font::SDF_SIZE;
    for (const GlyphQuad& quad : layout.quads) {
        EXPECT_GE(quad.uvMin.x, 0.f);
        EXPECT_LE(quad.uvMax.y, 1.f);
        // Multiplying by the atlas size turns the texture span back into texels.
        const Vector2 texels = (quad.uvMax - quad.uvMin) * atlasSize;
        EXPECT_NEAR(quad.max.x - quad.min.x, texels.x * pixel, 1e-3f);
        EXPECT_NEAR(quad.max.y - quad.min.y, texels.y * pixel, 1e-3f);
        EXPECT_EQ(quad.outlineColor, style.outlineColor);
        // The outline moves the edge by 0.05 * 48 * 16 / 255, about 0.15. The text size of 72 has
        // no part in this, as the width is relative to the size.
        EXPECT_FLOAT_EQ(quad.outlineEdge, engine::SDF_EDGE - 0.05f * 48.f * 16.f / 255.f);
    }
    // The first glyph's field starts its spread left of the pen, which stands at the box's edge.
    const engine::AtlasGlyph* s = small.Find(*fonts[0], fonts[0]->GlyphIndex(U'S'));
    EXPECT_NEAR(layout.quads[0].min.x, static_cast<float>(s->left) * pixel, 1e-3f);
    EXPECT_NEAR(layout.quads[0].uvMin.x * atlasSize.x, static_cast<float>(s->rect.x), 1e-3f);

    // A width of 1 is cut to MAX_OUTLINE_WIDTH, which keeps the edge above zero.
    style.outlineWidth = 1.f; // past what the fields hold
    const TextLayout wide = engine::LayOutText({"S", fonts, style, {400.f, 500.f}, "en"}, small);
    EXPECT_FLOAT_EQ(wide.quads[0].outlineEdge,
                    engine::SDF_EDGE - engine::MAX_OUTLINE_WIDTH * 48.f * 16.f / 255.f);
    EXPECT_GT(wide.quads[0].outlineEdge, 0.f);
}

TEST_F(TextLayoutTest, TheGlobalFallbackFontsServeEveryText) {
    const FontList latinOnly{text_testing::Quicksand()};
    const FontList withCjk{text_testing::Quicksand(), text_testing::MicroHei()};
    const GlyphQuad box = Lay("中", {500.f, 100.f}, {}, latinOnly).quads.at(0);
    const GlyphQuad ideograph = Lay("中", {500.f, 100.f}, {}, withCjk).quads.at(0);
    // Quicksand alone has no ideograph to offer and draws a substitute glyph, found elsewhere in
    // the atlas.
    EXPECT_NE(box.uvMin, ideograph.uvMin);

    engine::FallbackFonts::Add(text_testing::MicroHei());
    // Adding the same font twice leaves one entry, so a single Remove takes it out and the next
    // returns false.
    engine::FallbackFonts::Add(text_testing::MicroHei());
    EXPECT_EQ(engine::FallbackFonts::All().size(), 1u);
    EXPECT_EQ(Lay("中", {500.f, 100.f}, {}, latinOnly).quads.at(0).uvMin, ideograph.uvMin);
    EXPECT_TRUE(engine::FallbackFonts::Remove(*text_testing::MicroHei()));
    EXPECT_FALSE(engine::FallbackFonts::Remove(*text_testing::MicroHei()));
    // Removing the fallback brings the substitute glyph back. It also empties the list, which is
    // reached through static calls and so isn't tied to this fixture.
    EXPECT_EQ(Lay("中", {500.f, 100.f}, {}, latinOnly).quads.at(0).uvMin, box.uvMin);
}

TEST_F(TextLayoutTest, LayingOutAgainIntoOneLayoutGivesWhatAFreshOneWould) {
    // Each text follows a longer, wrapped, tagged or auto-sized one into the same layout: nothing
    // of the one before may show through.
    TextStyle autoSized;
    autoSized.autoSize = true;
    autoSized.minSize = 10.f;
    autoSized.maxSize = 80.f;
    TextStyle outlined;
    outlined.outlineWidth = 0.2f;
    struct Step {
        std::string_view text;
        Vector2 box;
        TextStyle style;
    };
    // The order matters: short and empty texts come after longer ones to expose leftover quads or
    // lines, and plain styles come after auto-sized and outlined ones to expose a leftover size or
    // edge.
    const Step steps[] = {
        {"a <color=#ff0000>red</color> and\nsecond line wrapping on", {120.f, 500.f}, {}},
        {"12", {500.f, 100.f}, {}},
        {"fits or shrinks to fit", {150.f, 40.f}, autoSized},
        {"", {500.f, 100.f}, {}},
        {"ink", {500.f, 100.f}, outlined},
        {"much too long for its box", {40.f, 10.f}, {}},
    };
    const FontList fonts{text_testing::Quicksand()};
    TextLayout reused;
    for (const Step& step : steps) {
        // Names the step's text in any failure reported inside the loop.
        SCOPED_TRACE(step.text);
        const engine::TextRequest request{step.text, fonts, step.style, step.box, "en"};
        // Overwrites the same layout in each step. It runs before the fresh one, so the atlas
        // already holds the glyphs when the second call is made.
        engine::LayOutText(request, atlas, reused);
        const TextLayout fresh = engine::LayOutText(request, atlas);
        EXPECT_EQ(reused.size, fresh.size);
        EXPECT_EQ(reused.lines, fresh.lines);
        EXPECT_EQ(reused.fits, fresh.fits);
        EXPECT_EQ(reused.bounds.x, fresh.bounds.x);
        EXPECT_EQ(reused.bounds.y, fresh.bounds.y);
        EXPECT_EQ(reused.bounds.width, fresh.bounds.width);
        EXPECT_EQ(reused.bounds.height, fresh.bounds.height);
        EXPECT_EQ(reused.atlasSize, fresh.atlasSize);
        // Must stop on a mismatch, because the loop below indexes both lists by the fresh one's
        // length.
        ASSERT_EQ(reused.quads.size(), fresh.quads.size());
        for (std::size_t i = 0; i < fresh.quads.size(); ++i) {
            EXPECT_EQ(reused.quads[i].min, fresh.quads[i].min);
            EXPECT_EQ(reused.quads[i].max, fresh.quads[i].max);
            EXPECT_EQ(reused.quads[i].uvMax, fresh.quads[i].uvMax);
            EXPECT_EQ(reused.quads[i].color, fresh.quads[i].color);
            EXPECT_EQ(reused.quads[i].outlineEdge, fresh.quads[i].outlineEdge);
            EXPECT_EQ(reused.quads[i].cluster, fresh.quads[i].cluster);
            EXPECT_EQ(reused.quads[i].line, fresh.quads[i].line);
        }
    }
}

TEST_F(TextLayoutTest, WithoutAFontTheLayoutIsEmpty) {
    // Calls LayOutText directly, since Lay would put Quicksand in place of the empty font list.
    const TextLayout layout = engine::LayOutText({"Soup", {}, {}, {500.f, 100.f}, "en"}, atlas);
    EXPECT_TRUE(layout.quads.empty());
    EXPECT_EQ(layout.lines, 0);
}

} // namespace
