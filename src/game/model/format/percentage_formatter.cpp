#include <charconv>
#include <cmath>
#include <iterator>

#include <engine/text/localization.h>
#include <game/model/format/percentage_formatter.h>

namespace game::model {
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

std::string Percentage(float value, const engine::NumberCulture& culture) {
    return TwoDecimals(static_cast<double>(value * 100.f), FLOAT_DIGITS, culture) + "%";
}

} // namespace

void PercentageFormatter::Register(engine::Localization& localization) {
    localization.AddFormatter({DEFAULT_NAMES[0], DEFAULT_NAMES[1]}, std::make_shared<PercentageFormatter>());
}

bool PercentageFormatter::TryFormat(const engine::TextValue& value, const engine::NumberCulture& culture,
                                    std::string& output) const {
    if (const auto* number = std::get_if<float>(&value)) {
        output += Percentage(*number, culture);
    } else if (const auto* precise = std::get_if<double>(&value)) {
        output += TwoDecimals(*precise * 100.0, DOUBLE_DIGITS, culture) + "%";
    } else if (const auto* whole = std::get_if<std::int32_t>(&value)) {
        output += Percentage(static_cast<float>(*whole), culture);
    } else if (const auto* count = std::get_if<std::uint32_t>(&value)) {
        output += Percentage(static_cast<float>(*count), culture);
    } else {
        return false;
    }
    return true;
}

} // namespace game::model
