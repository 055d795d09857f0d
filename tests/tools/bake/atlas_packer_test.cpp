// Packing sprites' pictures with their padding on power-of-two atlas textures.
#include <bit>

#include <gtest/gtest.h>

#include <tools/bake/atlas_packer.h>
#include <tools/bake/bake_error.h>
#include <tools/bake/sprite_layout.h>

namespace tools::bake {
namespace {

constexpr int PAD = 2;

// The ranges are half-open, so neighbours may touch: 0 to 4 and 4 to 8 do not overlap, as 4 < 4 is
// false.
bool Overlap(int a0, int a1, int b0, int b1) {
    return a0 < b1 && b0 < a1;
}

TEST(AtlasPacker_Pack, KeepsEveryPaddedPictureApartAndOnTheTexture) {
    // The remainders scatter the sizes but repeat on every run: widths stay within 7 to 156 and
    // heights within 5 to 124, and i = 1 gives 44x58. A single pixel and a long strip follow as
    // extremes.
    std::vector<Extent> extents;
    for (int i = 0; i < 60; ++i)
        extents.push_back({7 + (i * 37) % 150, 5 + (i * 53) % 120});
    extents.push_back({1, 1});
    extents.push_back({400, 30});

    const Packing packing = PackPictures("mixed", extents, PAD);
    ASSERT_EQ(packing.placements.size(), extents.size());
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(packing.width)));
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(packing.height)));
    for (std::size_t i = 0; i < extents.size(); ++i) {
        // A placement is the corner of the picture itself; its padding lies outside, so x and y
        // are at least PAD.
        const Placement a = packing.placements[i];
        EXPECT_GE(a.x - PAD, 0);
        EXPECT_GE(a.y - PAD, 0);
        EXPECT_LE(a.x + extents[i].width + PAD, packing.width);
        EXPECT_LE(a.y + extents[i].height + PAD, packing.height);
        for (std::size_t j = i + 1; j < extents.size(); ++j) {
            const Placement b = packing.placements[j];
            // Two rectangles are apart as soon as their ranges miss each other on one axis. Both
            // are grown by PAD, so paddings may touch but not share a pixel.
            const bool apart =
                !Overlap(a.x - PAD, a.x + extents[i].width + PAD, b.x - PAD, b.x + extents[j].width + PAD) ||
                !Overlap(a.y - PAD, a.y + extents[i].height + PAD, b.y - PAD, b.y + extents[j].height + PAD);
            EXPECT_TRUE(apart) << "pictures " << i << " and " << j << " overlap with their padding";
        }
    }
}

// Two padded 100x100 pictures need 208x104: 256x128 and 128x256 tie on area, and the wider wins.
// Three would also fit 512x128, but 256x256 has the same area and is squarer.
TEST(AtlasPacker_Pack, TakesTheTextureOfLeastAreaSquarerThenWider) {
    const struct {
        std::vector<Extent> extents;
        int width;
        int height;
    } cases[] = {
        {{}, 1, 1},
        {{{124, 124}}, 128, 128}, // exactly fills 128 with its padding
        {{{125, 124}}, 256, 128}, // one pixel more widens
        {{{100, 100}, {100, 100}}, 256, 128},
        {{{100, 100}, {100, 100}, {100, 100}}, 256, 256},
        {{{10, 900}}, 16, 1024}, // a tall picture sets the height at once
        // 512x128 holds two of these and 512x256 twice the pixels: a strip holds all three.
        {{{296, 56}, {296, 56}, {296, 56}}, 1024, 64},
    };
    for (const auto& c : cases) {
        const Packing packing = PackPictures("sizes", c.extents, PAD);
        EXPECT_EQ(packing.width, c.width) << c.extents.size() << " pictures";
        EXPECT_EQ(packing.height, c.height) << c.extents.size() << " pictures";
    }
}

TEST(AtlasPacker_Pack, RefusesWhatDoesNotFitTheLargestTexture) {
    // With padding on both sides this is MAX_ATLAS_SIDE + 1 wide, one pixel too many.
    const std::vector<Extent> wide{{MAX_ATLAS_SIDE - 3, 10}};
    EXPECT_THROW(PackPictures("wide", wide, PAD), BakeError);

    // Each picture fits alone, but padding takes it past half the side, so no two fit together.
    const std::vector<Extent> many(5, Extent{MAX_ATLAS_SIDE / 2, MAX_ATLAS_SIDE / 2});
    try {
        PackPictures("crowded", many, PAD);
        ADD_FAILURE() << "no error";
    } catch (const BakeError& error) {
        EXPECT_NE(std::string(error.what()).find("atlas crowded"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace tools::bake
