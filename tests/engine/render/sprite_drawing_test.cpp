#include <algorithm>
#include <filesystem>
#include <fstream>

#include "render_fixture.h"
#include <support/fixtures.h>
#include <support/log_capture.h>

#include <engine/render/sprite_geometry.h>

namespace {

using namespace testing_support;
using engine::SpriteDrawMode;
using engine::Vector2;

class SpriteDrawingTest : public RenderTest {
protected:
    /// 16x16 pixels: a 4-pixel red frame round a green middle, left column of the middle blue.
    static engine::Sprite Framed(engine::SpriteBorder border = {4, 4, 4, 4}) {
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const bool edge = x < 4 || y < 4 || x >= 12 || y >= 12;
                const Pixel p = edge ? RED : (x == 4 ? BLUE : GREEN);
                rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
            }
        }
        auto texture = engine::Texture::FromPixels({16, 16}, rgba, engine::FilterMode::Point);
        return engine::Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, PIXELS_PER_UNIT, border);
    }

    /// 16x16 pixels: red left half, blue right half.
    static engine::Sprite Halves() {
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const Pixel p = x < 8 ? RED : BLUE;
                rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
            }
        }
        auto texture = engine::Texture::FromPixels({16, 16}, rgba, engine::FilterMode::Point);
        return engine::Sprite::Create(texture, {0, 0, 16, 16}, {0.f, 0.f}, PIXELS_PER_UNIT);
    }
};

TEST_F(SpriteDrawingTest, Sprite_PivotPlacesItAndFlipsMirrorAboutThePivot) {
    auto& sprite = AddSprite(Halves(), {0.f, 0.f}); // pivot at the bottom left corner
    Frame();
    EXPECT_EQ(At({0.2f, 0.5f}), RED);
    EXPECT_EQ(At({0.8f, 0.5f}), BLUE);
    EXPECT_EQ(At({-0.2f, 0.5f}), BLACK);
    sprite.SetFlipX(true);
    Frame();
    EXPECT_EQ(At({-0.2f, 0.5f}), RED);
    EXPECT_EQ(At({-0.8f, 0.5f}), BLUE);
    EXPECT_EQ(At({0.2f, 0.5f}), BLACK);
    sprite.SetFlipX(false);
    sprite.SetFlipY(true);
    Frame();
    EXPECT_EQ(At({0.2f, -0.5f}), RED);
    EXPECT_EQ(At({0.2f, 0.5f}), BLACK);
}

// An atlas read from its file lets go of its pixels once the GPU has them, and reads the file again
// when asked; pixels set in memory are kept, since no file holds them.
TEST_F(SpriteDrawingTest, FileTexture_DrawnThenReadAgainFromItsFileUnlessChanged) {
    const auto texture = engine::Texture::FromFile(SourceFolder("tests/fixtures/render") / "art/props.png",
                                                   engine::FilterMode::Point);
    AddSprite(engine::Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, PIXELS_PER_UNIT), {0.f, 0.f});
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), RED);
    EXPECT_EQ(texture->Pixels()[16 * 4 + 2], 255) << "the file's 17th pixel of the top row is blue";
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), RED) << "drawn from the GPU's copy";

    std::vector<std::uint8_t> green;
    for (int i = 0; i < 32 * 16; ++i)
        green.insert(green.end(), {GREEN.r, GREEN.g, GREEN.b, GREEN.a});
    texture->SetPixels(green);
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), GREEN);
    EXPECT_EQ(texture->Pixels()[16 * 4 + 1], 255) << "the pixels set in memory, not the file's";
}

// Pictures a frame needs that are still in their files are read together, each in full.
TEST_F(SpriteDrawingTest, FileTextures_SeveralReadForOneFrameAllDraw) {
    const std::filesystem::path file = SourceFolder("tests/fixtures/render") / "art/props.png";
    for (int i = 0; i < 3; ++i) {
        const auto texture = engine::Texture::FromFile(file, engine::FilterMode::Point);
        AddSprite(engine::Sprite::Create(texture, {16, 0, 16, 16}, {0.5f, 0.5f}, PIXELS_PER_UNIT),
                  {-1.5f + 1.5f * static_cast<float>(i), 0.f});
    }
    Frame();
    EXPECT_EQ(At({-1.5f, 0.f}), BLUE);
    EXPECT_EQ(At({0.f, 0.f}), BLUE);
    EXPECT_EQ(At({1.5f, 0.f}), BLUE);
}

// A mipmapped picture read ahead on a worker comes with its halvings, each pixel the mean of the four
// above it; drawn, it shows the file's pixels, and pixels set later replace all its levels.
TEST_F(SpriteDrawingTest, FileTexture_ReadAheadWithItsHalvingsDrawsAndTakesNewPixels) {
    const std::filesystem::path file = SourceFolder("tests/fixtures/render") / "art/props.png";
    const auto texture = engine::Texture::FromFile(file, engine::FilterMode::Trilinear);
    texture->ReadAhead();
    ASSERT_EQ(texture->Levels(), 6) << "32x16 down to 1x1";
    EXPECT_FALSE(texture->IsBeingRead());
    EXPECT_EQ(texture->LevelSize(1), engine::Vector2Int(16, 8));
    EXPECT_EQ(texture->LevelSize(5), engine::Vector2Int(1, 1));
    const std::span<const std::uint8_t> top = texture->Pixels();
    const std::span<const std::uint8_t> half = texture->LevelPixels(1);
    ASSERT_EQ(half.size(), 16u * 8u * 4u);
    for (const int x : {0, 7, 8, 15}) {
        for (int channel = 0; channel < 4; ++channel) {
            const auto at = [&](int px, int py) { return int(top[(py * 32 + px) * 4 + channel]); };
            const int mean = (at(2 * x, 0) + at(2 * x + 1, 0) + at(2 * x, 1) + at(2 * x + 1, 1) + 2) / 4;
            EXPECT_EQ(int(half[x * 4 + channel]), mean) << "pixel " << x << ", channel " << channel;
        }
    }

    AddSprite(engine::Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, PIXELS_PER_UNIT), {0.f, 0.f});
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), RED);
    // On the GPU now: another object showing it made later reads nothing again.
    texture->ReadAhead();
    std::vector<std::shared_ptr<const engine::Texture>> finished;
    engine::Texture::TakeFinishedReads(finished);
    EXPECT_FALSE(texture->IsBeingRead());
    EXPECT_EQ(std::ranges::count(finished, texture), 0);
    std::vector<std::uint8_t> green;
    for (int i = 0; i < 32 * 16; ++i)
        green.insert(green.end(), {GREEN.r, GREEN.g, GREEN.b, GREEN.a});
    texture->SetPixels(green);
    EXPECT_EQ(texture->Levels(), 1) << "the halvings were the file's";
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), GREEN);
}

// A picture that can no longer be read when its read ahead runs is said when it is drawn, in magenta,
// as one read on the spot; asked for again, it is read again and fails again.
TEST_F(SpriteDrawingTest, FileTexture_ReadAheadOfADamagedFileIsSaidWhenDrawn) {
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "damaged_props.png";
    std::filesystem::copy_file(SourceFolder("tests/fixtures/render") / "art/props.png", file,
                               std::filesystem::copy_options::overwrite_existing);
    const auto texture = engine::Texture::FromFile(file, engine::FilterMode::Trilinear);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a picture";
    texture->ReadAhead();
    AddSprite(engine::Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, PIXELS_PER_UNIT), {0.f, 0.f});
    {
        LogCapture log;
        Frame();
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "The picture " + file.string() + " cannot be read"), 1u);
    }
    EXPECT_EQ(At({0.f, 0.f}), (Pixel{255, 0, 255, 255}));
    EXPECT_THROW(texture->Pixels(), engine::Error);
    std::filesystem::remove(file);
}

TEST_F(SpriteDrawingTest, Sprite_TintAndTheObjectsScaleAndTurnApply) {
    auto& sprite = AddSprite(Solid(WHITE), {0.f, 0.f});
    sprite.SetColor({1.f, 0.f, 0.f, 1.f});
    sprite.Transform().SetLocalScale({3.f, 1.f, 1.f});
    Frame();
    EXPECT_EQ(At({1.2f, 0.f}), RED);
    EXPECT_EQ(At({0.f, 0.8f}), BLACK);
    sprite.Transform().SetLocalEulerAngles({0.f, 0.f, 90.f});
    Frame();
    EXPECT_EQ(At({0.f, 1.2f}), RED);
    EXPECT_EQ(At({1.2f, 0.f}), BLACK);
    sprite.SetColor({1.f, 1.f, 1.f, 0.f});
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), BLACK);
}

TEST_F(SpriteDrawingTest, Sprite_SlicedKeepsItsBordersAtAnySize) {
    auto& sprite = AddSprite(Framed(), {0.f, 0.f});
    sprite.SetDrawMode(SpriteDrawMode::Sliced);
    sprite.SetSize({4.f, 2.f}); // 64x32 pixels; borders stay 4 pixels (a quarter unit)
    Frame();
    EXPECT_EQ(At({-1.9f, 0.f}), RED);
    EXPECT_EQ(At({-1.7f, 0.f}), BLUE) << "the middle starts a quarter unit in";
    EXPECT_EQ(At({0.f, 0.f}), GREEN);
    EXPECT_EQ(At({1.9f, 0.f}), RED);
    EXPECT_EQ(At({0.f, 0.9f}), RED);
    EXPECT_EQ(At({0.f, 0.7f}), GREEN);
    const engine::Bounds bounds = sprite.WorldBounds();
    EXPECT_EQ(bounds.extents, engine::Vector3(2.f, 1.f, 0.f));
}

TEST_F(SpriteDrawingTest, Sprite_TiledRepeatsItsMiddle) {
    auto& sprite = AddSprite(Framed(), {0.f, 0.f});
    sprite.SetDrawMode(SpriteDrawMode::Tiled);
    sprite.SetSize({3.f, 1.f}); // the half-unit middle repeats along the 2.5 units between the borders
    Frame();
    for (float x : {-1.2f, -0.7f, -0.2f, 0.3f, 0.8f}) {
        EXPECT_EQ(At({x, 0.f}), BLUE) << "each repeat starts with the blue column, at " << x;
        EXPECT_EQ(At({x + 0.2f, 0.f}), GREEN) << x;
    }
    EXPECT_EQ(At({1.45f, 0.f}), RED);
    // Stretched instead, the blue column appears once.
    sprite.SetDrawMode(SpriteDrawMode::Sliced);
    Frame();
    EXPECT_EQ(At({-1.2f, 0.f}), BLUE);
    EXPECT_EQ(At({-0.2f, 0.f}), GREEN);
}

TEST_F(SpriteDrawingTest, Sprite_TiledCountsItsRepeatsExactlyAtTheBound) {
    // 23 pixels with 7-pixel borders: a 9/16-unit middle, 256 times along 144 units give or take
    // rounding, which stepping along the row used to turn into a 257th tile.
    auto sprite = engine::Sprite::Create(SolidTexture(WHITE, {32, 32}), {0, 0, 23, 23}, {0.5f, 0.5f},
                                         PIXELS_PER_UNIT, {7, 0, 7, 0});
    struct Case {
        float width;
        std::size_t quads;
    };
    for (const Case c :
         {Case{144.875015f, 258}, Case{144.875f, 258}, Case{0.875f + 9.f / 16.f * 3.f, 5}, Case{200.f, 3}}) {
        EXPECT_EQ(engine::detail::QuadCount(sprite, engine::detail::SliceMode::Tiled, {c.width, 23.f / 16.f}),
                  c.quads)
            << c.width;
    }
}

TEST_F(SpriteDrawingTest, Sprite_ADrawListBatchesOverAHundredQuadsAndRefusesBadMeshes) {
    for (int i = 0; i < 250; ++i)
        AddSprite(Solid(i % 2 ? GREEN : RED),
                  {-3.5f + static_cast<float>(i % 8), -3.5f + static_cast<float>(i / 8 % 8)});
    Frame();
    EXPECT_EQ(At({-3.5f, -3.5f}), RED);
    EXPECT_EQ(At({3.5f, 3.5f}), GREEN);

    engine::DrawList list;
    const engine::Vertex vertices[3] = {};
    const std::uint16_t outside[3] = {0, 1, 3};
    EXPECT_THROW(list.AddMesh({}, {}, vertices, outside), engine::ArgumentError);
    const std::uint16_t two[2] = {0, 1};
    EXPECT_THROW(list.AddMesh({}, {}, vertices, two), engine::ArgumentError);
    EXPECT_TRUE(list.Empty());
}

} // namespace
