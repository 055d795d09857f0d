// CombatNumberFormatter: damage and health as whole compact numbers (1K, 2M).
#pragma once

#include <cstdint>
#include <string>

namespace game::model::CombatNumberFormatter {

/// Compact with no decimals, in the invariant culture.
std::string FormatWhole(std::int64_t value);
/// Rounded to a whole number with halves away from zero (999.5 is 1K), then
/// FormatWhole; beyond the 64-bit range it saturates, and not-a-number is 0.
std::string FormatRounded(float value);

} // namespace game::model::CombatNumberFormatter
