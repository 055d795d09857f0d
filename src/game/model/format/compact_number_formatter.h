// CompactNumberFormatter: large counts as a short value and a suffix, 1.5K or 2M.
//
// The value is divided by the largest threshold at most its size (10^3 "K",
// 10^6 "M", 10^9 "B", 10^12 "T", 10^15 "Qa", 10^18 "Qi", 10^21 "Sx", 10^24 "Sp",
// 10^27 "Oc"; the last three are out of reach of 64-bit values), rounded to at
// most `maxDecimalPlaces` decimals with halves away from zero, all in exact
// decimal arithmetic; a result that rounds up to 1000 takes the next suffix
// (999,999 with no decimals is 1M, not 1000K). At least `minDecimalPlaces`
// decimals are printed, zeros included; further ones only when not trailing
// zeros. Values below 1000 in size are plain digits. Decimal places are taken
// between 0 and 28.
//
//   FormatCompact(1'500, 1, 0)     -> "1.5K"     FormatCompact(1'005, 2, 0)  -> "1.01K"
//   FormatCompact(-1'500, 0, 0)    -> "-2K"      FormatCompact(1'500, 2, 2)  -> "1.50K"
#pragma once

#include <cstdint>
#include <string>

#include <engine/text/number_culture.h>

namespace game::model::CompactNumberFormatter {

/// Without a culture, the invariant culture is used.
std::string FormatCompact(std::uint64_t value, std::int32_t maxDecimalPlaces, std::int32_t minDecimalPlaces,
                          const engine::NumberCulture* culture = nullptr);
std::string FormatCompact(std::int64_t value, std::int32_t maxDecimalPlaces, std::int32_t minDecimalPlaces,
                          const engine::NumberCulture* culture = nullptr);

} // namespace game::model::CompactNumberFormatter
