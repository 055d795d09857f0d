/*
 * Writes numbers through CompactNumberFormatter without decimals; FormatRounded first rounds its
 * float as a double and saturates it to 64 bits.
 */
#include <cmath>

#include <engine/core/numeric.h>
#include <game/model/format/combat_number_formatter.h>
#include <game/model/format/compact_number_formatter.h>

namespace game::model::CombatNumberFormatter {

std::string FormatWhole(std::int64_t value) {
    return CompactNumberFormatter::FormatCompact(value, 0, 0);
}

std::string FormatRounded(float value) {
    return FormatWhole(engine::SaturatingCast<std::int64_t>(std::round(static_cast<double>(value))));
}

} // namespace game::model::CombatNumberFormatter
