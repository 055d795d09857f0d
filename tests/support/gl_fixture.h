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

/// Opens the display before the world and closes it after, as the game does: the world's GPU
/// resources are made and freed with the display's context.
struct OffscreenDisplay {
    static constexpr int SIZE = 128;

    OffscreenDisplay()
        : display(engine::DisplayOptions{
              .title = "test", .size = {SIZE, SIZE}, .visible = false, .offscreen = true}) {}

    engine::Display display;
};

class GlTest : protected OffscreenDisplay, public WorldTest {
protected:
    /// The pixel at (x, y) of the current framebuffer, origin bottom left.
    Pixel ReadPixel(int x, int y) const;
};

} // namespace testing_support
