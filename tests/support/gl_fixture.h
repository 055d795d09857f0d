// A fixture with a running world and an offscreen OpenGL ES 3.0 surface, for
// tests that read back real pixels.
#pragma once

#include <array>
#include <cstdint>

#include <support/world_fixture.h>

#include <engine/platform/display.h>

namespace testing_support {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

class GlTest : public WorldTest {
protected:
    static constexpr int SIZE = 128;

    GlTest()
        : display(engine::DisplayOptions{
              .title = "test", .size = {SIZE, SIZE}, .visible = false, .offscreen = true}) {}

    /// The pixel at (x, y) of the current framebuffer, origin bottom left.
    Pixel ReadPixel(int x, int y) const;

    engine::Display display;
};

} // namespace testing_support
