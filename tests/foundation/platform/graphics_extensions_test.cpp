// The resolutions the video settings offer, and their text.
#include <unordered_set>

#include <support/world_fixture.h>

#include <engine/platform/platform_description.h>
#include <foundation/platform/graphics_extensions.h>
#include <foundation/platform/resolution_text.h>

namespace {

using engine::FullScreenMode;
using engine::Resolution;
using foundation::GraphicsExtensions::FindResolutionIndexOrDefault;
using foundation::GraphicsExtensions::GetResolutions;

constexpr engine::RefreshRate HZ_59_94{60000, 1001};

class GraphicsExtensionsTest : public testing_support::WorldTest {
protected:
    /// A desktop at 1920 x 1080, 59.94 Hz, that offers these resolutions too.
    void Describe(std::vector<Resolution> offered) {
        engine::Platform::Describe(
            {.screenSize = {1920, 1080}, .refreshRate = HZ_59_94, .resolutions = std::move(offered)});
    }
    static std::vector<Resolution> Listed(FullScreenMode mode, engine::RefreshRate refreshRate) {
        auto offered = GetResolutions(mode, refreshRate);
        return {offered.begin(), offered.end()};
    }
};

TEST_F(GraphicsExtensionsTest, ExclusiveFullScreenOffersEveryResolutionTheOthersOnlyThoseAtTheRate) {
    Describe({{2560, 1440, {144, 1}}, {2560, 1440, {60, 1}}, {1280, 720, {120, 2}}, {1920, 1080, HZ_59_94}});
    EXPECT_EQ(Listed(FullScreenMode::ExclusiveFullScreen, {30, 1}).size(), 4u);
    EXPECT_EQ(Listed(FullScreenMode::Windowed, {60, 1}),
              (std::vector<Resolution>{{2560, 1440, {60, 1}}, {1280, 720, {120, 2}}}));
    // The current resolution is no exception: at another rate than its own it is left out.
    EXPECT_EQ(Listed(FullScreenMode::FullScreenWindow, {144, 1}),
              (std::vector<Resolution>{{2560, 1440, {144, 1}}}));
    EXPECT_TRUE(Listed(FullScreenMode::FullScreenWindow, {75, 1}).empty());
}

TEST_F(GraphicsExtensionsTest, TheCurrentIndexIsTheExactOneElseTheClosestRateAtItsSizeElseTheLast) {
    Describe({});
    const std::vector<Resolution> closest = {
        {1280, 720, {60, 1}}, {1920, 1080, {50, 1}}, {1920, 1080, {60, 1}}, {1920, 1080, {70, 1}}};
    EXPECT_EQ(FindResolutionIndexOrDefault(closest), 2u);
    const std::vector<Resolution> exact = {{1920, 1080, {60, 1}}, {1920, 1080, {120000, 2002}}};
    EXPECT_EQ(FindResolutionIndexOrDefault(exact), 1u); // equal as a ratio
    const std::vector<Resolution> otherSizes = {{1280, 720, {60, 1}}, {800, 600, {60, 1}}};
    EXPECT_EQ(FindResolutionIndexOrDefault(otherSizes), 1u);
    EXPECT_THROW(FindResolutionIndexOrDefault({}), engine::ArgumentError);
}

TEST_F(GraphicsExtensionsTest, SameDimentionsIgnoresTheRate) {
    Describe({});
    EXPECT_TRUE(foundation::GraphicsExtensions::SameDimentions({1920, 1080, {30, 1}}));
    EXPECT_FALSE(foundation::GraphicsExtensions::SameDimentions({1080, 1920, HZ_59_94}));
    using Comparer = foundation::GraphicsExtensions::SameDimentionsComparer;
    const std::unordered_set<Resolution, Comparer, Comparer> sizes = {
        {1920, 1080, {60, 1}}, {1920, 1080, {144, 1}}, {1280, 720, {60, 1}}};
    EXPECT_EQ(sizes.size(), 2u);
}

TEST(ResolutionText, TakesTheRateToTheNearestWholeHertzHalvesToEven) {
    const std::pair<engine::RefreshRate, const char*> cases[] = {
        {HZ_59_94, "1920 x 1080 @ 60Hz"},  {{119, 2}, "1920 x 1080 @ 60Hz"}, {{121, 2}, "1920 x 1080 @ 60Hz"},
        {{144, 1}, "1920 x 1080 @ 144Hz"}, {{60, 0}, "1920 x 1080 @ 0Hz"},
    };
    for (const auto& [rate, text] : cases)
        EXPECT_EQ(foundation::StringExtensions::ToStringRounded({1920, 1080, rate}), text);
}

} // namespace
