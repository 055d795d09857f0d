/*
 * Formats a resolution as one string, rounding only its refresh rate.
 */
#include <cstdint>

#include <engine/core/numeric.h>
#include <foundation/platform/resolution_text.h>

namespace foundation::StringExtensions {

std::string ToStringRounded(const engine::Resolution& resolution) {
    // A rate of 59.94 gives 60, and 62.5 gives 62; saturation bounds huge values.
    const auto hertz =
        engine::SaturatingCast<std::int64_t>(engine::RoundHalfEven(resolution.refreshRate.Value()));
    return std::to_string(resolution.width) + " x " + std::to_string(resolution.height) + " @ " +
           std::to_string(hertz) + "Hz";
}

} // namespace foundation::StringExtensions
