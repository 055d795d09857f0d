/*
 * Keeps one scale throughout: SPRITE_PIXELS is the disc's width, the sprite's pixels per unit and
 * the divisor of the camera's size, so that one pixel of the disc covers one pixel of the display.
 */
#include "support/sprite_field.h"

#include <algorithm>
#include <cmath>

#include <engine/render/texture.h>
#include <engine/scene/scene_object.h>

namespace bench_support {

std::unique_ptr<engine::Display> OpenOffscreenDisplay() {
    return std::make_unique<engine::Display>(engine::DisplayOptions{
        .title = "bench", .size = {FIELD_WIDTH, FIELD_HEIGHT}, .visible = false, .offscreen = true});
}

std::vector<std::uint8_t> DiscPixels() {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(SPRITE_PIXELS) * SPRITE_PIXELS * 4);
    for (int y = 0; y < SPRITE_PIXELS; ++y) {
        for (int x = 0; x < SPRITE_PIXELS; ++x) {
            // Measured at pixel centres, so the disc is symmetric: x = 0 gives -0.96875 and x = 31
            // gives 0.96875.
            const float dx = (static_cast<float>(x) + 0.5f) / SPRITE_PIXELS * 2.f - 1.f;
            const float dy = (static_cast<float>(y) + 0.5f) / SPRITE_PIXELS * 2.f - 1.f;
            // Opaque up to 0.75 of the radius, then fading: 0.4 at 0.9, and clamped to 0 in the
            // corners.
            const float alpha = std::clamp((1.f - std::sqrt(dx * dx + dy * dy)) * 4.f, 0.f, 1.f);
            // Both ramps fit a byte: at 31 they reach 252 and 248.
            rgba.insert(rgba.end(),
                        {255, static_cast<std::uint8_t>(128 + x * 4), static_cast<std::uint8_t>(y * 8),
                         static_cast<std::uint8_t>(alpha * 255.f)});
        }
    }
    return rgba;
}

engine::Sprite DiscSprite() {
    const auto texture = engine::Texture::FromPixels({SPRITE_PIXELS, SPRITE_PIXELS}, DiscPixels());
    return engine::Sprite::Create(texture, {0, 0, SPRITE_PIXELS, SPRITE_PIXELS}, {0.5f, 0.5f},
                                  static_cast<float>(SPRITE_PIXELS));
}

engine::Camera& AddFieldCamera() {
    auto& camera = engine::SceneObject::Create("Camera").AddComponent<engine::Camera>();
    // Half the view's height in world units: 720 / 2 / 32 = 11.25.
    camera.SetOrthographicSize(static_cast<float>(FIELD_HEIGHT) / 2.f / SPRITE_PIXELS);
    return camera;
}

} // namespace bench_support
