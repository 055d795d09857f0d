#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <game/model/format/percentage_formatter.h>

namespace game::model::PercentageFormatter {
namespace {

// Significant digits taken from a float and from a double before the pattern
// rounds them, as the platform's custom number formats do.
constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;

/// The value with "0.##": rounded to two decimals with halves away from zero, trailing zeros dropped.
std::string TwoDecimals(double value, int significantDigits, const NumberCulture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : culture.negativeSign + "Infinity";

    // "d.ddddddde+XX": the significant digits and the exponent of the first.
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", significantDigits - 1, std::fabs(value));
    std::string digits;
    const char* at = text;
    for (; *at != 'e'; ++at) {
        if (*at != '.') digits += *at;
    }
    const int exponent = std::atoi(at + 1);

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
    std::string result = value < 0 ? culture.negativeSign : std::string();
    result += whole;
    if (!fraction.empty()) result += culture.decimalSeparator + fraction;
    return result;
}

} // namespace

std::string Format(float value, const NumberCulture& culture) {
    return TwoDecimals(static_cast<double>(value * 100.f), FLOAT_DIGITS, culture) + "%";
}

std::string Format(double value, const NumberCulture& culture) {
    return TwoDecimals(value * 100.0, DOUBLE_DIGITS, culture) + "%";
}

std::string Format(std::int32_t value, const NumberCulture& culture) {
    return Format(static_cast<float>(value), culture);
}

std::string Format(std::uint32_t value, const NumberCulture& culture) {
    return Format(static_cast<float>(value), culture);
}

} // namespace game::model::PercentageFormatter
