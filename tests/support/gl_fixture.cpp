/*
 * Reads one pixel back from the current framebuffer as four 8-bit channels, for exact comparison.
 */
#include <GLES3/gl3.h>
#include <support/gl_fixture.h>

namespace testing_support {

Pixel GlTest::ReadPixel(int x, int y) const {
    std::array<std::uint8_t, 4> rgba{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

} // namespace testing_support
