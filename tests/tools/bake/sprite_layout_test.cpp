// How a viewBox and its slice borders become a baked picture's size, pivot and borders.
#include <gtest/gtest.h>

#include <tools/bake/bake_error.h>
#include <tools/bake/sprite_layout.h>

namespace tools::bake {
namespace {

struct LayoutCase {
    ViewBox box;
    int width;
    int height;
    float pivotX;
    float pivotY;
};

class SpriteLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(SpriteLayoutTest, PictureCoversTheViewBoxAndItsPivotIsTheOrigin) {
    const LayoutCase& expected = GetParam();
    const SpriteLayout layout = LayOutSprite("a.svg", expected.box, {});
    EXPECT_EQ(layout.width, expected.width);
    EXPECT_EQ(layout.height, expected.height);
    EXPECT_FLOAT_EQ(layout.pivotX, expected.pivotX);
    EXPECT_FLOAT_EQ(layout.pivotY, expected.pivotY);

    // The viewBox keeps its scale, lies inside the picture, and puts the SVG
    // origin exactly where the pivot says.
    EXPECT_DOUBLE_EQ(layout.viewportWidth, expected.box.width * PIXELS_PER_SVG_UNIT);
    EXPECT_DOUBLE_EQ(layout.viewportHeight, expected.box.height * PIXELS_PER_SVG_UNIT);
    EXPECT_GE(layout.viewportX, 0);
    EXPECT_GE(layout.viewportY, 0);
    EXPECT_LE(layout.viewportX + layout.viewportWidth, layout.width + 1e-9);
    EXPECT_LE(layout.viewportY + layout.viewportHeight, layout.height + 1e-9);
    const double originX = layout.viewportX - expected.box.x * PIXELS_PER_SVG_UNIT;
    const double originY = layout.viewportY - expected.box.y * PIXELS_PER_SVG_UNIT;
    EXPECT_NEAR(static_cast<double>(layout.pivotX) * layout.width, originX, 1e-4);
    EXPECT_NEAR((1.0 - static_cast<double>(layout.pivotY)) * layout.height, originY, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(ViewBoxes, SpriteLayoutTest,
                         testing::Values(
                             // 1 unit wide, 1.8 tall, origin at the feet.
                             LayoutCase{{-50, -180, 100, 180}, 128, 231, 0.5f, 0.0f},
                             // An icon about its centre, widened to whole pixels on both sides.
                             LayoutCase{{-40, -40, 80, 80}, 104, 104, 0.5f, 0.5f},
                             // Off centre, with fractional pixels on every edge.
                             LayoutCase{{-10, -30, 50, 40}, 65, 52, 0.2f, 0.25f},
                             // The origin on the picture's corner.
                             LayoutCase{{0, -25, 25, 25}, 32, 32, 0.0f, 0.0f}));

TEST(SpriteLayout_Borders, BecomePixelsFromThePicturesEdges) {
    // 200x100 units is 256x128 pixels; 30 units is 38.4 pixels, 20 is 25.6.
    const SpriteLayout layout = LayOutSprite("panel.svg", {-100, -50, 200, 100}, {30, 20, 30, 20});
    EXPECT_EQ(layout.border, (PixelBorders{38, 26, 38, 26}));

    const SpriteLayout unsliced = LayOutSprite("plain.svg", {-100, -50, 200, 100}, {});
    EXPECT_EQ(unsliced.border, (PixelBorders{0, 0, 0, 0}));
}

TEST(SpriteLayout_Borders, CountTheWideningAndKeepZeroAtZero) {
    // The left edge is 12.8 pixels out, widened to 13: a border of 10 units
    // (12.8 pixels) lies 13 pixels in. The right edge, at 64, needs no widening.
    const SpriteLayout layout = LayOutSprite("bar.svg", {-10, -25, 60, 25}, {10, 0, 10, 0});
    EXPECT_EQ(layout.width, 77);
    EXPECT_EQ(layout.border, (PixelBorders{13, 0, 13, 0}));
}

TEST(SpriteLayout_Errors, NameTheFileAndTheReason) {
    const struct {
        ViewBox box;
        Borders borders;
        const char* reason;
    } cases[] = {
        {{-10, -10, 0, 20}, {}, "the viewBox is empty"},
        {{-1e12, -10, 2e12, 20}, {}, "larger than an atlas"},
        {{-10, -3300, 20, 3300}, {}, "larger than an atlas"},
        {{5, -10, 20, 20}, {}, "leaves out the origin"},
        {{-10, -30, 20, 20}, {}, "leaves out the origin"},
        {{-50, -50, 100, 100}, {-1, 0, 0, 0}, "negative"},
        {{-50, -50, 100, 100}, {60, 0, 50, 0}, "overlap"},
        {{-50, -50, 100, 100}, {0, 50, 0, 51}, "overlap"},
    };
    for (const auto& c : cases) {
        try {
            LayOutSprite("content/art/ui/bad.svg", c.box, c.borders);
            ADD_FAILURE() << "no error for " << c.reason;
        } catch (const BakeError& error) {
            EXPECT_NE(std::string(error.what()).find("content/art/ui/bad.svg: "), std::string::npos);
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace tools::bake
