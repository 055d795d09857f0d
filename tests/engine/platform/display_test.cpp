/*
 * Checks that an offscreen display can be drawn to and read back, and that a second display or an
 * unseen window is refused with an error.
 */
#include <cstdlib>
#include <string>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <support/gl_fixture.h>

namespace {

using testing_support::GlTest;
using testing_support::Pixel;

TEST_F(GlTest, Display_OffscreenSurfaceReadsBackWhatWasCleared) {
    EXPECT_EQ(engine::Display::TryCurrent(), &display);
    EXPECT_EQ(display.DrawableSize(), engine::Vector2Int(SIZE, SIZE));
    glClearColor(1.f, 0.5f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    Pixel pixel = ReadPixel(SIZE / 2, SIZE / 2);
    EXPECT_EQ(pixel.r, 255);
    // Half of 255 is 127.5, which may be stored as 127 or 128.
    EXPECT_NEAR(pixel.g, 128, 1);
    EXPECT_EQ(pixel.b, 0);
}

TEST_F(GlTest, Display_ASecondDisplayIsRefused) {
    EXPECT_THROW(engine::Display(engine::DisplayOptions{.offscreen = true}), engine::InvalidOperationError);
}

TEST(Display, AWindowIsRefusedWhenOnlyAnInvisibleDriverIsThere) {
    for (const char* driver : {"dummy", "offscreen"}) {
        ::setenv("SDL_VIDEODRIVER", driver, 1);
        // The driver is chosen while the display is constructed, so the variable is set before
        // this.
        try {
            // Not visible is not the same as offscreen: this still asks for a real window, and the
            // constructor has to throw.
            engine::Display display(engine::DisplayOptions{.title = "test", .visible = false});
            ADD_FAILURE() << "a window opened on the " << driver << " driver";
        } catch (const engine::PlatformError& error) {
            EXPECT_NE(std::string(error.what()).find(driver), std::string::npos) << error.what();
        }
        ::unsetenv("SDL_VIDEODRIVER");
    }
}

} // namespace
