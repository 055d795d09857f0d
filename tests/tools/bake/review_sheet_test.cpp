// The review sheet shows each sprite's pixels as the atlas holds them.
#include "temporary_folder.h"
#include <gtest/gtest.h>

#include <tools/bake/atlas.h>
#include <tools/bake/review_sheet.h>

namespace tools::bake {
namespace {

TEST(ReviewSheet_Draw, ShowsTheSpritesUnchanged) {
    testing_support::TemporaryFolder folder;
    const std::vector<std::filesystem::path> files{
        folder.Write("flag.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 50">
          <rect x="-50" y="-50" width="50" height="50" fill="#FF0000"/>
          <rect x="0" y="-50" width="50" height="50" fill="#0000FF"/></svg>)svg")};
    const std::vector<Atlas> atlases{BakeAtlas("first", files), BakeAtlas("second", {})};
    const Image sheet = DrawReviewSheet(atlases);

    int red = 0;
    int blue = 0;
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            const std::uint8_t* p = sheet.Pixel(x, y);
            red += p[0] == 255 && p[1] == 0 && p[2] == 0;
            blue += p[0] == 0 && p[1] == 0 && p[2] == 255;
        }
    }
    // Each half is 64x64 pixels; the pivot's cross covers a few of them.
    EXPECT_GT(red, 64 * 60);
    EXPECT_GT(blue, 64 * 60);
    EXPECT_LE(red, 64 * 64);
    EXPECT_LE(blue, 64 * 64);
}

} // namespace
} // namespace tools::bake
