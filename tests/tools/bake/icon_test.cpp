// Drawing the desktop's icon: the whole picture fills a square of the size asked for, and a
// broken file is an error that names it.
#include <array>
#include <cstdint>

#include "temporary_folder.h"
#include <gtest/gtest.h>

#include <tools/bake/bake_error.h>
#include <tools/bake/svg_sprite.h>

namespace tools::bake {
namespace {

// Red on the left half, blue on the right, on a box that does not hold the origin (an icon
// needs no pivot).
constexpr const char* HALVES = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="100 100 64 64">
  <rect x="100" y="100" width="32" height="64" fill="#FF0000"/>
  <rect x="132" y="100" width="32" height="64" fill="#0000FF"/>
</svg>)svg";

TEST(Icon, FillsTheSquareAtEverySize) {
    const testing_support::TemporaryFolder folder;
    const std::filesystem::path file = folder.Write("icon.svg", HALVES);
    for (int size : {16, 48, 256}) {
        const Image icon = RenderIcon(file, size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        const std::uint8_t* left = icon.Pixel(1, size - 2);
        const std::uint8_t* right = icon.Pixel(size - 2, 1);
        EXPECT_EQ((std::array{left[0], left[2], left[3]}), (std::array<std::uint8_t, 3>{255, 0, 255}))
            << size;
        EXPECT_EQ((std::array{right[0], right[2], right[3]}), (std::array<std::uint8_t, 3>{0, 255, 255}))
            << size;
    }
}

TEST(Icon, ABrokenFileNamesItself) {
    const testing_support::TemporaryFolder folder;
    const std::filesystem::path file = folder.Write(
        "cut_off.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><rect)svg");
    try {
        RenderIcon(file, 32);
        ADD_FAILURE() << "no error";
    } catch (const BakeError& error) {
        EXPECT_EQ(std::string(error.what()).rfind(file.string() + ": ", 0), 0u) << error.what();
    }
}

} // namespace
} // namespace tools::bake
