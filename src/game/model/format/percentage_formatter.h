// PercentageFormatter: a fraction shown as a percentage, for the localized
// strings that select it by one of its names ("{value:percentage}"): the value
// times 100 with at most two decimals ("0.##") in the device's culture, then
// "%". 0.125 shows as 12.5%, 1 as 100%.
//
// Floats are multiplied in single precision and doubles in double precision;
// integers are taken as floats first. Any other value is not the formatter's
// (the string tables try their other formatters).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <game/model/format/number_culture.h>

namespace game::model::PercentageFormatter {

/// The names by which a string selects the formatter.
inline constexpr std::array<std::string_view, 2> DEFAULT_NAMES{"percentage", "percent"};
inline constexpr std::string_view FLOAT_FORMAT = "0.##";

std::string Format(float value, const NumberCulture& culture = NumberCulture::Current());
std::string Format(double value, const NumberCulture& culture = NumberCulture::Current());
std::string Format(std::int32_t value, const NumberCulture& culture = NumberCulture::Current());
std::string Format(std::uint32_t value, const NumberCulture& culture = NumberCulture::Current());

} // namespace game::model::PercentageFormatter
