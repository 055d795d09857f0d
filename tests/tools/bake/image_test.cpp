// A sprite's picture on the atlas, its edge repeated into the padding.
#include <gtest/gtest.h>

#include <tools/bake/image.h>

namespace tools::bake {
namespace {

void Fill(Image& image, int x, int y, std::uint8_t value) {
    std::uint8_t* pixel = image.Pixel(x, y);
    pixel[0] = pixel[1] = pixel[2] = pixel[3] = value;
}

TEST(Image_PlaceExtruded, RepeatsEachEdgePixelIntoThePadding) {
    // A 2x2 sprite of four values, padded by 2 on a 7x7 atlas (one spare column and row).
    Image sprite(2, 2);
    Fill(sprite, 0, 0, 10);
    Fill(sprite, 1, 0, 20);
    Fill(sprite, 0, 1, 30);
    Fill(sprite, 1, 1, 40);
    Image atlas(7, 7);
    PlaceExtruded(atlas, sprite, 2, 2, 2);

    const std::uint8_t expected[7][7] = {
        {10, 10, 10, 20, 20, 20, 0}, {10, 10, 10, 20, 20, 20, 0}, {10, 10, 10, 20, 20, 20, 0},
        {30, 30, 30, 40, 40, 40, 0}, {30, 30, 30, 40, 40, 40, 0}, {30, 30, 30, 40, 40, 40, 0},
        {0, 0, 0, 0, 0, 0, 0},
    };
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(atlas.Pixel(x, y)[0], expected[y][x]) << "at " << x << ", " << y;
            EXPECT_EQ(atlas.Pixel(x, y)[3], expected[y][x]) << "at " << x << ", " << y;
        }
    }
}

} // namespace
} // namespace tools::bake
