// Whole numbers with the culture's digit grouping: the "N0" of the Parts'
// number formats (1,234,567 in the invariant culture).
#pragma once

#include <cstdint>
#include <string>

#include <engine/text/number_culture.h>

namespace game::model::NumberText {

std::string Grouped(std::uint64_t value, const engine::NumberCulture& culture);
std::string Grouped(std::int64_t value, const engine::NumberCulture& culture);

} // namespace game::model::NumberText
