#include "support/sprite_field.h"

#include <algorithm>
#include <cmath>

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
            const float dx = (static_cast<float>(x) + 0.5f) / SPRITE_PIXELS * 2.f - 1.f;
            const float dy = (static_cast<float>(y) + 0.5f) / SPRITE_PIXELS * 2.f - 1.f;
            const float alpha = std::clamp((1.f - std::sqrt(dx * dx + dy * dy)) * 4.f, 0.f, 1.f);
            rgba.insert(rgba.end(),
                        {255, static_cast<std::uint8_t>(128 + x * 4), static_cast<std::uint8_t>(y * 8),
                         static_cast<std::uint8_t>(alpha * 255.f)});
        }
    }
    return rgba;
}

} // namespace bench_support
