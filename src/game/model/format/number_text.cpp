#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include <game/model/format/number_text.h>

namespace game::model::NumberText {
namespace {

// Significant digits taken from a float and from a double before the pattern
// rounds them, as the platform's custom number formats do.
constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;

/// The value with "0.##": rounded to two decimals with halves away from zero, trailing zeros dropped.
std::string TwoDecimals(double value, int significantDigits, const engine::NumberCulture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    // "d.ddddddde+XX": the significant digits and the exponent of the first,
    // whatever the C library's locale.
    char text[64];
    const std::to_chars_result written = std::to_chars(std::begin(text), std::end(text), std::fabs(value),
                                                       std::chars_format::scientific, significantDigits - 1);
    std::string digits;
    const char* at = text;
    for (; *at != 'e'; ++at) {
        if (*at != '.') digits += *at;
    }
    int exponent = 0;
    std::from_chars(at + (at[1] == '+' ? 2 : 1), written.ptr, exponent);

    // Hundredths: the digits moved so that the last kept one is 10^-2.
    const int kept = exponent + 3; // digits before the cut
    std::string hundredths;
    if (kept >= static_cast<int>(digits.size())) {
        hundredths = digits + std::string(static_cast<std::size_t>(kept) - digits.size(), '0');
    } else if (kept >= 0) {
        hundredths = digits.substr(0, static_cast<std::size_t>(kept));
        if (digits[static_cast<std::size_t>(kept)] >= '5') {
            // Round the kept digits up by one unit, carrying leftwards.
            int i = static_cast<int>(hundredths.size()) - 1;
            for (; i >= 0 && hundredths[static_cast<std::size_t>(i)] == '9'; --i)
                hundredths[static_cast<std::size_t>(i)] = '0';
            if (i < 0) {
                hundredths.insert(hundredths.begin(), '1');
            } else {
                ++hundredths[static_cast<std::size_t>(i)];
            }
        }
    }
    hundredths.erase(0, std::min(hundredths.find_first_not_of('0'), hundredths.size()));
    if (hundredths.empty()) return "0";

    if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');
    std::string whole = hundredths.substr(0, hundredths.size() - 2);
    std::string fraction = hundredths.substr(hundredths.size() - 2);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string result = value < 0 ? "-" : "";
    result += whole;
    if (!fraction.empty()) result += culture.decimalSeparator + fraction;
    return result;
}

std::string GroupedMagnitude(std::uint64_t magnitude, const engine::NumberCulture& culture) {
    const std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * culture.groupSeparator.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += culture.groupSeparator;
        out += digits[i];
    }
    return out;
}

} // namespace

std::string Grouped(std::uint64_t value, const engine::NumberCulture& culture) {
    return GroupedMagnitude(value, culture);
}

std::string Grouped(std::int64_t value, const engine::NumberCulture& culture) {
    if (value >= 0) return GroupedMagnitude(static_cast<std::uint64_t>(value), culture);
    // The magnitude of the lowest value does not fit a signed number.
    return "-" + GroupedMagnitude(0 - static_cast<std::uint64_t>(value), culture);
}

} // namespace game::model::NumberText

namespace game::model::NumberText {

std::string UpToTwoDecimals(float value, const engine::NumberCulture& culture) {
    return TwoDecimals(static_cast<double>(value), FLOAT_DIGITS, culture);
}

std::string UpToTwoDecimals(double value, const engine::NumberCulture& culture) {
    return TwoDecimals(value, DOUBLE_DIGITS, culture);
}

} // namespace game::model::NumberText
