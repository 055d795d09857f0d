#include <algorithm>
#include <array>
#include <string_view>

#include <game/model/format/compact_number_formatter.h>

namespace game::model::CompactNumberFormatter {
namespace {

// Exact decimal arithmetic on 128 bits: the thresholds reach 10^27, and a
// rounded quotient stays below 10^30.
using Wide = unsigned __int128;

constexpr std::int32_t MAX_DECIMALS = 28;

struct Suffix {
    int exponent;
    std::string_view text;
};

// From the largest threshold to the smallest.
constexpr std::array<Suffix, 9> SUFFIXES{{
    {27, "Oc"},
    {24, "Sp"},
    {21, "Sx"},
    {18, "Qi"},
    {15, "Qa"},
    {12, "T"},
    {9, "B"},
    {6, "M"},
    {3, "K"},
}};

constexpr Wide PowerOfTen(int exponent) noexcept {
    Wide power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

/// magnitude / 10^exponent rounded to `decimals` places, halves away from zero,
/// as a whole number of units of 10^-scale.
struct Scaled {
    Wide units = 0;
    int scale = 0;
};

Scaled Divide(std::uint64_t magnitude, int exponent, int decimals) noexcept {
    // Dividing by a power of ten is exact with `exponent` places; more change nothing.
    if (decimals >= exponent) return {magnitude, exponent};
    const Wide divisor = PowerOfTen(exponent - decimals);
    const Wide quotient = magnitude / divisor;
    const Wide remainder = magnitude % divisor;
    return {remainder * 2 >= divisor ? quotient + 1 : quotient, decimals};
}

std::string Digits(Wide value) {
    if (value == 0) return "0";
    std::string digits;
    while (value != 0) {
        digits += static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string Format(std::uint64_t magnitude, bool negative, std::int32_t maxDecimalPlaces,
                   std::int32_t minDecimalPlaces, const engine::NumberCulture* given) {
    const engine::NumberCulture invariant = engine::NumberCulture::Invariant();
    const engine::NumberCulture& culture = given ? *given : invariant;
    const std::string sign = negative ? "-" : "";
    if (magnitude < 1000) return sign + std::to_string(magnitude);

    std::size_t suffix = 0;
    while (PowerOfTen(SUFFIXES[suffix].exponent) > magnitude)
        ++suffix;
    const int decimals = std::clamp(maxDecimalPlaces, 0, MAX_DECIMALS);
    Scaled rounded = Divide(magnitude, SUFFIXES[suffix].exponent, decimals);
    while (suffix > 0 && rounded.units >= 1000 * PowerOfTen(rounded.scale)) {
        --suffix;
        rounded = Divide(magnitude, SUFFIXES[suffix].exponent, decimals);
    }

    const Wide unit = PowerOfTen(rounded.scale);
    std::string text = sign + Digits(rounded.units / unit);
    std::string fraction =
        Digits(rounded.units % unit + unit).substr(1); // `scale` digits, leading zeros kept
    const std::size_t forced = static_cast<std::size_t>(std::clamp(minDecimalPlaces, 0, decimals));
    if (fraction.size() < forced) fraction.append(forced - fraction.size(), '0');
    while (fraction.size() > forced && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty()) text += culture.decimalSeparator + fraction;
    return text + std::string(SUFFIXES[suffix].text);
}

} // namespace

std::string FormatCompact(std::uint64_t value, std::int32_t maxDecimalPlaces, std::int32_t minDecimalPlaces,
                          const engine::NumberCulture* culture) {
    return Format(value, false, maxDecimalPlaces, minDecimalPlaces, culture);
}

std::string FormatCompact(std::int64_t value, std::int32_t maxDecimalPlaces, std::int32_t minDecimalPlaces,
                          const engine::NumberCulture* culture) {
    // The magnitude of the lowest value does not fit a signed number.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return Format(magnitude, value < 0, maxDecimalPlaces, minDecimalPlaces, culture);
}

} // namespace game::model::CompactNumberFormatter
