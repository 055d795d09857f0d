// What the default frame rate depends on: the platform, and the refresh rate of
// the display, as the platform reports them at start-up.
#pragma once

#include <cstdint>

namespace game::model {

struct DisplayFacts {
    bool isMobile = false;
    /// The current refresh rate as numerator / denominator hertz; a denominator of 0 is not known.
    std::uint32_t refreshRateNumerator = 0;
    std::uint32_t refreshRateDenominator = 0;
};

/// 60 on mobile platforms; elsewhere the display's refresh rate brought to the
/// nearest whole number (halves to the even neighbour), and 60 when that rate is
/// not known or rounds to less than 1.
std::int32_t DefaultTargetFrameRate(const DisplayFacts& display);

} // namespace game::model
