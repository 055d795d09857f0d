/*
 * Checks a glyph atlas against the bitmaps its fonts render. A first lookup draws a glyph and
 * later lookups return the same entry, so the tests look glyphs up and then inspect size, pixels,
 * glyph count and pending changes. TakeChanges hands over what has gathered since the previous
 * call and clears it, which makes the place of those calls part of what is tested.
 */
#include <algorithm>
#include <string_view>

#include "text_test_support.h"
#include <gtest/gtest.h>
#include <support/log_capture.h>

#include <engine/text/glyph_atlas.h>

namespace {

using engine::AtlasRect;
using engine::GlyphAtlas;

// Copies the rectangle out row by row, starting at rect.y, so its content can still be compared
// after the atlas has grown and its rows have a different length.
std::vector<std::uint8_t> PixelsOf(const GlyphAtlas& atlas, const AtlasRect& rect) {
    std::vector<std::uint8_t> pixels;
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        for (int x = rect.x; x < rect.x + rect.width; ++x)
            pixels.push_back(atlas.PixelAt(x, y));
    }
    return pixels;
}

TEST(GlyphAtlas, DrawsEachGlyphOnceAndReportsTheRectangleToUpload) {
    const engine::Font& font = *text_testing::Quicksand();
    GlyphAtlas atlas(256);
    EXPECT_FALSE(atlas.TakeChanges().Any());
    EXPECT_EQ(atlas.Find(font, font.GlyphIndex(U' ')), nullptr); // no ink, nothing to draw

    const engine::AtlasGlyph* a = atlas.Find(font, font.GlyphIndex(U'a'));
    ASSERT_NE(a, nullptr);
    // Comparing pointers, not values, shows that the second lookup found the stored entry.
    EXPECT_EQ(atlas.Find(font, font.GlyphIndex(U'a')), a);
    EXPECT_EQ(atlas.GlyphCount(), 1u);
    const engine::GlyphBitmap bitmap = font.RenderDistanceField(font.GlyphIndex(U'a'));
    EXPECT_EQ(a->rect.width, bitmap.width);
    EXPECT_EQ(a->rect.height, bitmap.height);
    EXPECT_EQ(a->left, bitmap.left);
    EXPECT_EQ(a->top, bitmap.top);
    // The bitmap's top row lands on the rectangle's top row: the atlas's row 0 is its bottom.
    EXPECT_EQ(atlas.PixelAt(a->rect.x + bitmap.width / 2, a->rect.y + a->rect.height - 1 - bitmap.height / 3),
              bitmap.pixels[static_cast<std::size_t>(bitmap.height / 3 * bitmap.width + bitmap.width / 2)]);

    // The space looked up earlier drew nothing, so the pending rectangle is exactly that of 'a'.
    engine::AtlasChanges changes = atlas.TakeChanges();
    EXPECT_FALSE(changes.resized);
    EXPECT_EQ(changes.dirty, a->rect);
    const engine::AtlasGlyph* b = atlas.Find(font, font.GlyphIndex(U'b'));
    ASSERT_NE(b, nullptr);
    changes = atlas.TakeChanges();
    EXPECT_EQ(changes.dirty, b->rect);
    EXPECT_FALSE(atlas.TakeChanges().Any());
}

TEST(GlyphAtlas, GrowsBySidesInTurnAndKeepsEveryGlyphWhereItWas) {
    const engine::Font& font = *text_testing::MicroHei();
    // The sides start at 128 and may reach 1024; the loop below ends at 512, before the limit
    // matters.
    GlyphAtlas atlas(128, 1024);
    const engine::AtlasGlyph* first = atlas.Find(font, font.GlyphIndex(U'中'));
    ASSERT_NE(first, nullptr);
    // Rectangle and pixels are copied, so the final checks don't rely on the pointer outliving the
    // growth.
    const AtlasRect firstRect = first->rect;
    const std::vector<std::uint8_t> firstPixels = PixelsOf(atlas, firstRect);
    (void)atlas.TakeChanges();

    std::vector<engine::Vector2Int> sizes{atlas.Size()};
    // The width doubles before the height, so a height of 512 is the last step to wait for:
    // 256x256 becomes 512x256, then 512x512.
    for (char32_t c = U'一'; atlas.Size().y < 512; ++c) {
        ASSERT_NE(atlas.Find(font, font.GlyphIndex(c)), nullptr);
        if (atlas.Size() != sizes.back()) {
            sizes.push_back(atlas.Size());
            // Changes are taken only when the size moves. Glyphs drawn since the last growth are
            // covered by the new rectangle, which spans the whole atlas.
            const engine::AtlasChanges changes = atlas.TakeChanges();
            EXPECT_TRUE(changes.resized);
            EXPECT_EQ(changes.dirty, (AtlasRect{0, 0, atlas.Size().x, atlas.Size().y}));
        }
    }
    const std::vector<engine::Vector2Int> expected{
        {128, 128}, {256, 128}, {256, 256}, {512, 256}, {512, 512}};
    EXPECT_EQ(sizes, expected);
    EXPECT_EQ(atlas.Pixels().size(), 512u * 512u);
    EXPECT_EQ(atlas.Find(font, font.GlyphIndex(U'中'))->rect, firstRect);
    EXPECT_EQ(PixelsOf(atlas, firstRect), firstPixels);
}

TEST(GlyphAtlas, AFullAtlasDrawsNoMoreGlyphsAndSaysSoOnce) {
    testing_support::LogCapture log;
    const engine::Font& font = *text_testing::MicroHei();
    // The first lookup grows the atlas from 16 to its limit of 32 before giving up, hence the size
    // expected below. The second fails without another warning.
    GlyphAtlas atlas(16, 32); // smaller than one ideograph's field
    EXPECT_EQ(atlas.Find(font, font.GlyphIndex(U'中')), nullptr);
    EXPECT_EQ(atlas.Find(font, font.GlyphIndex(U'国')), nullptr);
    EXPECT_EQ(atlas.Size(), (engine::Vector2Int{32, 32}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "The glyph atlas is full at 32x32 pixels"), 1u);
    EXPECT_THROW(GlyphAtlas(0), engine::ArgumentOutOfRangeError);
    // A limit below the starting side is refused, just as a side of zero is.
    EXPECT_THROW(GlyphAtlas(256, 128), engine::ArgumentOutOfRangeError);
}

} // namespace

// Prepare must give the same placement as single lookups in the same order, down to the pixels.
TEST(GlyphAtlas, GlyphsDrawnTogetherLandAsIfDrawnOneByOne) {
    // Two fonts, a repeat, a glyph without ink, and enough glyphs to make the small atlas grow.
    const engine::Font& latin = *text_testing::Quicksand();
    const engine::Font& han = *text_testing::MicroHei();
    std::vector<engine::GlyphKey> glyphs;
    for (const char32_t c : std::u32string_view(U"Simmer deep, simmer!"))
        glyphs.push_back({&latin, latin.GlyphIndex(c)});
    for (const char32_t c : std::u32string_view(U"中国汤中"))
        glyphs.push_back({&han, han.GlyphIndex(c)});

    GlyphAtlas oneByOne(64);
    for (const engine::GlyphKey& key : glyphs)
        oneByOne.Find(*key.font, key.glyph);
    GlyphAtlas together(64);
    together.Prepare(glyphs);

    EXPECT_EQ(together.GlyphCount(), oneByOne.GlyphCount());
    ASSERT_EQ(together.Size(), oneByOne.Size());
    // Without this growth the comparison would say nothing about glyphs placed before and after a
    // resize.
    EXPECT_GT(together.Size().x, 64);
    EXPECT_TRUE(std::ranges::equal(together.Pixels(), oneByOne.Pixels()));
    for (const engine::GlyphKey& key : glyphs) {
        const engine::AtlasGlyph* expected = oneByOne.Find(*key.font, key.glyph);
        const engine::AtlasGlyph* found = together.Find(*key.font, key.glyph);
        // Stops the test if only one atlas has the glyph, so expected is not null where it is read
        // below.
        ASSERT_EQ(found == nullptr, expected == nullptr);
        if (found) EXPECT_EQ(found->rect, expected->rect);
    }
    EXPECT_EQ(together.GlyphCount(), oneByOne.GlyphCount()); // nothing drawn twice
}
