// Baking SVG files into an atlas: pictures at their pivots, padding, the
// description, and errors that name the broken file.
#include "temporary_folder.h"
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <tools/bake/atlas.h>
#include <tools/bake/bake_error.h>

namespace tools::bake {
namespace {

// 1 unit wide, 0.5 tall, its pivot at the bottom centre: red left of the
// origin, blue right of it.
constexpr const char* HALVES = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 50">
  <rect x="-50" y="-50" width="50" height="50" fill="#FF0000"/>
  <rect x="0" y="-50" width="50" height="50" fill="#0000FF"/>
</svg>)svg";

// A green square drawn through `use` and cut to its left half by a clipPath.
constexpr const char* CLIPPED = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-25 -25 50 50"
    data-border="10 5 10 5">
  <defs><rect id="square" x="-25" y="-25" width="50" height="50" fill="#00FF00"/>
    <clipPath id="left"><rect x="-25" y="-25" width="25" height="50"/></clipPath></defs>
  <use href="#square" clip-path="url(#left)"/>
</svg>)svg";

// Half-transparent orange: the texture keeps straight alpha, as PNG does.
constexpr const char* GHOST = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-10 -10 20 20">
  <rect x="-10" y="-10" width="20" height="20" fill="#FF8000" fill-opacity="0.5"/>
</svg>)svg";

class AtlasTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so no test sees the source files of
    // another.
    testing_support::TemporaryFolder _folder;
};

// The reference points into the atlas, which must outlive it. A missing name throws, which
// GoogleTest reports as a failure of the running test.
const AtlasSprite& Find(const Atlas& atlas, const std::string& name) {
    for (const AtlasSprite& sprite : atlas.sprites) {
        if (sprite.name == name) return sprite;
    }
    throw std::runtime_error("no sprite " + name);
}

TEST_F(AtlasTest, PicturesSitOnTheTextureAtTheirPivots) {
    const std::vector<std::filesystem::path> files{_folder.Write("halves.svg", HALVES),
                                                   _folder.Write("clipped.svg", CLIPPED),
                                                   _folder.Write("ghost.svg", GHOST)};
    // The sources are passed out of alphabetical order, so the first sprite shows that the atlas
    // sorts them.
    const Atlas atlas = BakeAtlas("test", files);
    ASSERT_EQ(atlas.sprites.size(), 3u);
    EXPECT_EQ(atlas.sprites[0].name, "clipped"); // by name

    const AtlasSprite& halves = Find(atlas, "halves");
    // At 1.28 pixels to the SVG unit, 100x50 units become 128x64 pixels. The viewBox ends at y =
    // 0, so the origin lies on the bottom edge, where pivotY is 0.
    EXPECT_EQ(halves.rect[2], 128);
    EXPECT_EQ(halves.rect[3], 64);
    EXPECT_FLOAT_EQ(halves.pivotX, 0.5f);
    EXPECT_FLOAT_EQ(halves.pivotY, 0.0f);
    const int x = halves.rect[0];
    const int y = halves.rect[1];
    const auto colour = [&](int px, int py) {
        const std::uint8_t* p = atlas.texture.Pixel(px, py);
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    // The origin falls between columns 63 and 64, so these neighbours must be pure red and pure
    // blue, with no blended column between them.
    EXPECT_EQ(colour(x + 63, y + 32), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(colour(x + 64, y + 32), (std::array<int, 4>{0, 0, 255, 255}));
    // The padding repeats the edge: left of the rect is red, right of it blue.
    EXPECT_EQ(colour(x - 2, y - 2), (std::array<int, 4>{255, 0, 0, 255}));
    // The rect ends at column 127 and row 63, so this is the second padding pixel outwards on both
    // axes, like the -2 on the other corner.
    EXPECT_EQ(colour(x + 128 + 1, y + 64 + 1), (std::array<int, 4>{0, 0, 255, 255}));

    // `use` and `clipPath` are drawn: green on the left, nothing on the right.
    const AtlasSprite& clipped = Find(atlas, "clipped");
    // Borders of 10 and 5 units are 12.8 and 6.4 pixels, rounded to 13 and 6. The 64x64 picture
    // needs no widening that would shift them.
    EXPECT_EQ(clipped.border, (PixelBorders{13, 6, 13, 6}));
    EXPECT_EQ(colour(clipped.rect[0] + 8, clipped.rect[1] + 32), (std::array<int, 4>{0, 255, 0, 255}));
    // Only alpha matters here: column 56 is in the half that the clip removes, which starts at
    // column 32.
    EXPECT_EQ(colour(clipped.rect[0] + 56, clipped.rect[1] + 32)[3], 0);

    const AtlasSprite& ghost = Find(atlas, "ghost");
    // The picture is 25.6 pixels wide, widened to 26, so pixel 12 is well inside, away from the
    // partly covered edges. Colour multiplied by alpha would read about 128, 64, 0 here; straight
    // alpha keeps 255, 128, 0. The tolerances leave room for rounding to 8 bits.
    const auto [red, green, blue, alpha] = colour(ghost.rect[0] + 12, ghost.rect[1] + 12);
    EXPECT_EQ(red, 255);
    EXPECT_NEAR(green, 128, 2);
    EXPECT_EQ(blue, 0);
    EXPECT_NEAR(alpha, 128, 1);
}

TEST_F(AtlasTest, WritesTheTextureAndItsDescription) {
    const std::vector<std::filesystem::path> files{_folder.Write("halves.svg", HALVES),
                                                   _folder.Write("clipped.svg", CLIPPED)};
    // Neither folder exists yet, so WriteAtlas has to create both levels.
    const std::filesystem::path out = _folder.Path() / "baked" / "art";
    WriteAtlas(BakeAtlas("things", files), out);

    EXPECT_TRUE(std::filesystem::is_regular_file(out / "things.png"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 2) << "no temporary files left";
    const YAML::Node yaml = YAML::LoadFile((out / "things.yaml").string());
    EXPECT_EQ(yaml["texture"].as<std::string>(), "things.png");
    EXPECT_EQ(yaml["pixelsPerUnit"].as<int>(), 128);
    // Any padding takes halves past 128 wide and 64 tall, so the next powers of two are 256 and
    // 128. Both pictures then fit side by side, 128 + 64 wide before padding.
    EXPECT_EQ(yaml["size"][0].as<int>(), 256);
    EXPECT_EQ(yaml["size"][1].as<int>(), 128);
    // Sprites are written in name order, so clipped is entry 0 and halves entry 1.
    const YAML::Node sprite = yaml["sprites"][1];
    EXPECT_EQ(sprite["name"].as<std::string>(), "halves");
    EXPECT_EQ(sprite["rect"][2].as<int>(), 128);
    EXPECT_EQ(sprite["rect"][3].as<int>(), 64);
    EXPECT_EQ(sprite["pivot"][0].as<float>(), 0.5f);
    EXPECT_EQ(sprite["pivot"][1].as<float>(), 0.0f);
    EXPECT_EQ(yaml["sprites"][0]["border"][0].as<int>(), 13);
    // A sprite without data-border still gets a border of four values, so a reader finds the same
    // keys on each sprite.
    EXPECT_EQ(sprite["border"].size(), 4u);
}

// An atlas without pictures is valid: it gets a 1x1 texture and an explicit empty list. Comparing
// the whole text also pins the order of the keys and their layout.
TEST_F(AtlasTest, NoSourcesMakeAnEmptyAtlas) {
    const Atlas atlas = BakeAtlas("empty", {});
    EXPECT_TRUE(atlas.sprites.empty());
    EXPECT_EQ(AtlasYaml(atlas), "texture: empty.png\nsize: [1, 1]\npixelsPerUnit: 128\nsprites: []\n");
}

TEST_F(AtlasTest, ErrorsNameEveryBrokenFileAndWhy) {
    // One good file stands among four that fail for different reasons: broken XML, no viewBox, a
    // bad name and a path never written. Baking must go on after the first failure to report them
    // all.
    const std::vector<std::filesystem::path> files{
        _folder.Write("good.svg", HALVES),
        _folder.Write("cut_off.svg",
                      R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><rect)svg"),
        _folder.Write("no_box.svg",
                      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)svg"),
        _folder.Write("Bad-Name.svg", HALVES),
        _folder.Path() / "missing.svg",
    };
    try {
        BakeAtlas("broken", files);
        ADD_FAILURE() << "no error";
    } catch (const BakeError& error) {
        const std::string message = error.what();
        // The good file must not be blamed along with the others.
        EXPECT_EQ(message.find(files[0].string()), std::string::npos) << message;
        EXPECT_NE(message.find(files[1].string() + ": "), std::string::npos) << message;
        EXPECT_NE(message.find(files[2].string() + ": the root has no viewBox"), std::string::npos)
            << message;
        EXPECT_NE(message.find(files[3].string() + ": a sprite's file name"), std::string::npos) << message;
        EXPECT_NE(message.find(files[4].string() + ": "), std::string::npos) << message;
        // Four errors joined by three line breaks, with none at the end.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 3) << "a line each:\n" << message;
    }
    // An empty list of files is accepted under a valid name, so only the atlas name can cause this
    // error.
    EXPECT_THROW(BakeAtlas("Old Kitchen", {}), BakeError) << "content could not name its sprites";
}

} // namespace
} // namespace tools::bake
