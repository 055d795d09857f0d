// Numbers as the player reads them: whole numbers with the culture's digit
// grouping ("N0": 1,234,567 in the invariant culture), and fractions with at
// most two decimals and no grouping ("0.##": 12.5, 3, 0.01).
#pragma once

#include <cstdint>
#include <string>

#include <engine/text/number_culture.h>

namespace game::model::NumberText {

std::string Grouped(std::uint64_t value, const engine::NumberCulture& culture);
std::string Grouped(std::int64_t value, const engine::NumberCulture& culture);
/// "0.##": rounded to two decimals with halves away from zero, trailing zeros dropped, from
/// the float's 7 significant digits (a double's 15).
std::string UpToTwoDecimals(float value, const engine::NumberCulture& culture);
std::string UpToTwoDecimals(double value, const engine::NumberCulture& culture);

} // namespace game::model::NumberText
