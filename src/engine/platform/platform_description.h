// What kind of device the game runs on: whether it is a phone or tablet, the
// parts of the screen that notches and system bars cover, and the orientation.
// A desktop build describes itself as a desktop; tests and the playtest tool's
// --mobile describe a phone instead. The description is reset when a world ends.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/platform/screen_mode.h>

namespace engine {

enum class ScreenOrientation : std::uint8_t { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// Pixels that the safe area leaves out at each edge of the screen.
struct ScreenInsets {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

struct PlatformDescription {
    bool isMobile = false;
    ScreenInsets safeAreaInsets{};
    /// None: landscape when the screen is at least as wide as high, else portrait.
    std::optional<ScreenOrientation> orientation{};
    // While no display is open (tests and tools without a window), the screen that stands in:
    Vector2Int screenSize{1280, 720};      ///< Pixels, and the current resolution's size.
    RefreshRate refreshRate{60, 1};        ///< The current resolution's rate.
    std::vector<Resolution> resolutions{}; ///< Offered besides the current one.
};

namespace Platform {

const PlatformDescription& Description() noexcept;
void Describe(const PlatformDescription& description);
inline bool IsMobile() noexcept {
    return Description().isMobile;
}

} // namespace Platform
} // namespace engine
