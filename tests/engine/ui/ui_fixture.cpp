/*
 * Sets up the scene for pixel tests and makes their images in memory, so no image files are
 * needed. The black camera gives uncovered pixels a known colour to compare with. Textures built
 * here can be wrapped as sprites for the canvas's images.
 */
#include "ui_fixture.h"

#include <engine/render/camera.h>

namespace ui_testing {

UiPixelTest::UiPixelTest() {
    auto& camera = Object("Camera").AddComponent<engine::Camera>();
    camera.SetBackgroundColor(engine::Color::Black());
    canvasObject = &Object("Canvas");
    canvas = &canvasObject->AddComponent<engine::Canvas>();
}

std::shared_ptr<engine::Texture> UiPixelTest::Texture(Pixel color, engine::Vector2Int size, Pixel borderColor,
                                                      int border) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // With a 16 pixel width and a border of 2, columns 0, 1, 14 and 15 are edge; a border
            // of 0 makes no pixel edge.
            const bool edge = x < border || y < border || x >= size.x - border || y >= size.y - border;
            const Pixel p = edge ? borderColor : color;
            rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
        }
    }
    return engine::Texture::FromPixels(size, rgba, engine::FilterMode::Point);
}

engine::Sprite UiPixelTest::SpriteOf(std::shared_ptr<engine::Texture> texture, engine::SpriteBorder border) {
    // Read before the pointer is moved away in the call below.
    const engine::Vector2Int size = texture->Size();
    return engine::Sprite::Create(std::move(texture), {0.f, 0.f, float(size.x), float(size.y)}, {0.5f, 0.5f},
                                  100.f, border);
}

} // namespace ui_testing
