// The screen: resolutions and modes of the display, remembering them between
// launches, the platform's description, and the cursor.
#include <filesystem>
#include <fstream>

#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/core/paths.h>
#include <engine/platform/cursor.h>
#include <engine/platform/display.h>
#include <engine/platform/screen.h>
#include <engine/platform/screen_memory.h>

namespace {

using engine::FullScreenMode;
using engine::Resolution;

// Remembering is off unless a test asks for it, so the others write no screen file.
engine::DisplayOptions Offscreen(bool remember = false) {
    return {
        .title = "test", .size = {320, 200}, .visible = false, .offscreen = true, .rememberScreen = remember};
}

bool Lists(const std::vector<Resolution>& resolutions, const Resolution& resolution) {
    return std::ranges::find(resolutions, resolution) != resolutions.end();
}

class ScreenTest : public testing_support::WorldTest {
protected:
    ScreenTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("simmerdeep-screen-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Emptied before use as well, since a run stopped midway would leave its remembered screen
        // here to be read.
        std::filesystem::remove_all(folder);
        // Has to happen before a test opens its display, because a remembered screen is looked up
        // at the opening.
        engine::Paths::SetPersistentDataFolder(folder);
    }
    ~ScreenTest() override {
        // The path is static and would otherwise go on naming the removed folder in later tests.
        engine::Paths::SetPersistentDataFolder({});
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
};

TEST_F(ScreenTest, Resolutions_AlwaysHoldTheCurrentOneWhateverSizeTheWindowHas) {
    engine::Display display(Offscreen());
    EXPECT_EQ(engine::Screen::CurrentResolution(), (Resolution{320, 200, {60, 1}}));
    EXPECT_TRUE(Lists(engine::Screen::Resolutions(), engine::Screen::CurrentResolution()));

    // An odd size that a list of usual modes would not hold, so it is found below only if the
    // current size is always added.
    engine::Screen::SetResolution(411, 233, FullScreenMode::Windowed);
    EXPECT_EQ(display.WindowSize(), engine::Vector2Int(411, 233));
    EXPECT_EQ(engine::Screen::Size(), engine::Vector2Int(411, 233));
    EXPECT_EQ(engine::Screen::Mode(), FullScreenMode::Windowed);
    const std::vector<Resolution> offered = engine::Screen::Resolutions();
    EXPECT_TRUE(Lists(offered, engine::Screen::CurrentResolution()));
    for (const Resolution& resolution : offered)
        EXPECT_GT(resolution.width * resolution.height, 0);
    EXPECT_FALSE(std::filesystem::exists(engine::ScreenMemory::File())); // not asked to remember
}

TEST_F(ScreenTest, AnOffscreenDisplayOffersTheModesItIsGivenLargestFirst) {
    engine::DisplayOptions options = Offscreen();
    // Two of the four entries vanish: the first has no rate, is taken as 60 and merges with the
    // third, and the last has no width. The display's own 320 by 200 joins the list, which makes
    // three.
    options.offscreenModes = {{640, 480, {}}, {1024, 768, {75, 1}}, {640, 480, {60, 1}}, {0, 480, {}}};
    engine::Display display(options);
    EXPECT_EQ(engine::Screen::Resolutions(),
              (std::vector<Resolution>{{1024, 768, {75, 1}}, {640, 480, {60, 1}}, {320, 200, {60, 1}}}));
    engine::Screen::SetResolution(640, 480, FullScreenMode::Windowed, {60, 1});
    EXPECT_EQ(engine::Screen::CurrentResolution(), (Resolution{640, 480, {60, 1}}));
    // The current size is now one of the given modes, and 320 by 200 was listed only while it was
    // current, so two remain.
    EXPECT_EQ(engine::Screen::Resolutions().size(), 2u);
}

TEST_F(ScreenTest, TheChosenModeAndResolutionAreTakenUpAtTheNextOpening) {
    {
        // The inner scope closes this display before the next one opens; two at once are refused.
        engine::Display display(Offscreen(/*remember*/ true));
        engine::Screen::SetResolution(300, 180, FullScreenMode::MaximizedWindow, {50, 1});
    }
    EXPECT_EQ(engine::ScreenMemory::Read(),
              (engine::RememberedScreen{FullScreenMode::MaximizedWindow, 300, 180, {50, 1}}));
    // The options still ask for 320 by 200 in a window, so the values below can come only from
    // what was remembered.
    engine::Display display(Offscreen(/*remember*/ true));
    EXPECT_EQ(display.Mode(), FullScreenMode::MaximizedWindow);
    EXPECT_EQ(display.WindowSize(), engine::Vector2Int(300, 180));
}

TEST_F(ScreenTest, AnUnreadableRememberedScreenIsAWarningAndTheDefault) {
    // The constructor removed the folder, and a file stream does not create directories; without
    // this no bad file would exist.
    std::filesystem::create_directories(folder);
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // display reads it.
    std::ofstream(engine::ScreenMemory::File()) << "mode: Sideways\nwidth: -3\n";
    // Set up before the display, because the warning is logged while that is constructed.
    testing_support::LogCapture log;
    engine::Display display(Offscreen(/*remember*/ true));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "unreadable"));
    EXPECT_EQ(display.WindowSize(), engine::Vector2Int(320, 200));
    EXPECT_EQ(display.Mode(), FullScreenMode::Windowed);
}

struct SafeAreaCase {
    engine::Vector2Int screen;
    // The first and third insets cut the width, the second and fourth the height; the first two
    // also set the rectangle's origin. In the second case 2400 - 80 - 100 leaves 2220.
    engine::ScreenInsets insets;
    engine::Rect safeArea;
};

TEST_F(ScreenTest, TheDescriptionGivesTheSafeAreaClampedToTheScreen) {
    // The last two rows go past the screen. Insets of 60 on both sides of 100 leave a width of 0,
    // not -20; -5 counts as 0, and 500 uses up the whole height.
    const SafeAreaCase cases[] = {
        {{1920, 1080}, {}, {0.f, 0.f, 1920.f, 1080.f}},
        {{1080, 2400}, {0, 80, 0, 100}, {0.f, 80.f, 1080.f, 2220.f}},
        {{100, 100}, {60, 0, 60, 0}, {60.f, 0.f, 0.f, 100.f}},
        {{100, 100}, {-5, 0, 0, 500}, {0.f, 0.f, 100.f, 0.f}},
    };
    for (const SafeAreaCase& c : cases) {
        // No display is open here, so the screen's size comes from the description.
        engine::Platform::Describe({.isMobile = true, .safeAreaInsets = c.insets, .screenSize = c.screen});
        EXPECT_EQ(engine::Screen::SafeArea(), c.safeArea) << c.screen.x << " x " << c.screen.y;
    }
}

TEST_F(ScreenTest, TheOrientationFollowsTheScreensShapeUnlessDescribed) {
    EXPECT_FALSE(engine::Platform::IsMobile());
    EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::LandscapeLeft);
    // Taller than wide, so portrait is derived without being named.
    engine::Platform::Describe({.isMobile = true, .screenSize = {1080, 2400}});
    EXPECT_TRUE(engine::Platform::IsMobile());
    EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::Portrait);
    // An orientation that is named is taken as it is, with no size given.
    engine::Platform::Describe({.orientation = engine::ScreenOrientation::LandscapeRight});
    EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::LandscapeRight);
}

TEST_F(ScreenTest, TheCursorKeepsWhatTheGameAskedAndRefusesABadImage) {
    engine::Display display(Offscreen());
    EXPECT_TRUE(engine::Cursor::Visible());
    engine::Cursor::SetVisible(false);
    engine::Cursor::SetLockMode(engine::CursorLockMode::Confined);
    EXPECT_FALSE(engine::Cursor::Visible());
    EXPECT_EQ(engine::Cursor::LockMode(), engine::CursorLockMode::Confined);

    // Two by two pixels need 16 bytes; this is one short.
    EXPECT_THROW(engine::Cursor::SetImage({std::vector<std::uint8_t>(15), {2, 2}, {0, 0}}),
                 engine::ArgumentError);
    // The byte count is right, but columns are 0 and 1, so a hotspot at x = 2 is outside.
    EXPECT_THROW(engine::Cursor::SetImage({std::vector<std::uint8_t>(16), {2, 2}, {2, 0}}),
                 engine::ArgumentError);
    testing_support::LogCapture log; // the offscreen driver may draw no cursor
    engine::Cursor::SetImage({std::vector<std::uint8_t>(16, 255), {2, 2}, {1, 1}});
    // An assert, because the next line dereferences the optional.
    ASSERT_TRUE(engine::Cursor::Image().has_value());
    EXPECT_EQ(engine::Cursor::Image()->hotspot, engine::Vector2Int(1, 1));
    engine::Cursor::ResetImage();
    EXPECT_FALSE(engine::Cursor::Image().has_value());
}

} // namespace
