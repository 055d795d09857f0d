// NumberCulture: how a locale writes numbers: the digit-group separator (every
// three digits), the decimal separator and the minus sign. Two occur: the
// invariant culture (",", ".", "-"), which full values and files use, and the
// device's current culture, which the skill tree's prices and percentages use.
// Files never depend on either.
#pragma once

#include <cstdint>
#include <string>

namespace game::model {

struct NumberCulture {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    std::string negativeSign = "-";

    static const NumberCulture& Invariant() noexcept;
    /// The device's culture; the invariant one until the application sets it.
    static const NumberCulture& Current() noexcept;
    static void SetCurrent(NumberCulture culture);

    friend bool operator==(const NumberCulture&, const NumberCulture&) = default;
};

namespace NumberText {

/// "N0": the whole number with the culture's digit grouping (1,234,567).
std::string Grouped(std::uint64_t value, const NumberCulture& culture);
std::string Grouped(std::int64_t value, const NumberCulture& culture);

} // namespace NumberText
} // namespace game::model
