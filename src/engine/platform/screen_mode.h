// Screen modes and resolutions, as the settings menu offers them.
#pragma once

#include <cstdint>

namespace engine {

/// How the game's window fills the screen. The values are the settings menu's option indexes.
enum class FullScreenMode : std::uint8_t {
    ExclusiveFullScreen = 0, ///< The display switches to the chosen resolution.
    FullScreenWindow = 1,    ///< A borderless window over the whole desktop.
    MaximizedWindow = 2,
    Windowed = 3,
};

/// A refresh rate as a ratio of whole numbers, numerator over denominator hertz.
struct RefreshRate {
    std::uint32_t numerator = 0;
    std::uint32_t denominator = 1;

    /// Hertz; 0 for a zero denominator.
    double Value() const noexcept {
        return denominator == 0 ? 0.0 : static_cast<double>(numerator) / static_cast<double>(denominator);
    }
    /// Equal as ratios: equal cross products.
    friend constexpr bool operator==(RefreshRate a, RefreshRate b) noexcept {
        return std::uint64_t{a.numerator} * b.denominator == std::uint64_t{b.numerator} * a.denominator;
    }
};

/// A size of the game's window (in the window system's units, which are pixels except on
/// high-density screens) with the display's refresh rate.
struct Resolution {
    int width = 0;
    int height = 0;
    RefreshRate refreshRate;

    friend constexpr bool operator==(const Resolution&, const Resolution&) = default;
};

} // namespace engine
