/*
 * Turns sprites over a small texture whose pixels name their own position into cursor images, then
 * reads size, hotspot and bytes to tell which pixels were taken.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include <engine/core/errors.h>
#include <engine/platform/cursor_sprite.h>
#include <engine/render/texture.h>

namespace {

/// A 4x3 texture whose pixel (x, y) from the top left holds x and y in its red and green.
std::shared_ptr<engine::Texture> NumberedTexture() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x)
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
    }
    return engine::Texture::FromPixels({4, 3}, rgba);
}

TEST(CursorSprite, CursorImageFromSprite_CutsTheSpritesPixelsFromItsAtlas) {
    // The rectangle's y counts down from the top: starting at 1 with height 2 it takes rows 1 and
    // 2, where counting from the bottom would take 0 and 1.
    const engine::Sprite sprite =
        engine::Sprite::Create(NumberedTexture(), {1.f, 1.f, 2.f, 2.f}, {0.5f, 0.5f}, 100.f);
    const engine::CursorImage image = engine::CursorImageFromSprite(sprite, {1, 0});
    EXPECT_EQ(image.size, engine::Vector2Int(2, 2));
    EXPECT_EQ(image.hotspot, engine::Vector2Int(1, 0));
    // Four pixels of four bytes; the assert stops the test before the indexing below could pass
    // the end.
    ASSERT_EQ(image.rgba.size(), 16u);
    // Rows from the top: (1,1) (2,1), then (1,2) (2,2).
    EXPECT_EQ(image.rgba[0], 1);
    EXPECT_EQ(image.rgba[1], 1);
    EXPECT_EQ(image.rgba[4], 2);
    EXPECT_EQ(image.rgba[8], 1);
    EXPECT_EQ(image.rgba[9], 2);
}

TEST(CursorSprite, CursorImageFromSprite_KeepsTheHotspotInsideAndRefusesNoSprite) {
    const engine::Sprite sprite =
        engine::Sprite::Create(NumberedTexture(), {0.f, 0.f, 4.f, 3.f}, {0.5f, 0.5f}, 100.f);
    // Each coordinate is clamped by itself: 9 to the last column, 3, and -2 to 0.
    EXPECT_EQ(engine::CursorImageFromSprite(sprite, {9, -2}).hotspot, engine::Vector2Int(3, 0));
    EXPECT_THROW(engine::CursorImageFromSprite(engine::Sprite(), {0, 0}), engine::ArgumentError);
}

} // namespace
