// StatDelta: a change of one stat by one amount, as a skill level or a run buff
// makes it. The amount is one 32-bit value read as a signed integer for an
// integer stat and as a float for a float stat.
//
// Content gives the stat and either `amount`, a number of the stat's kind
// (`amount: 0.1` for a float stat, a whole number for an integer one), or
// `statInt`, the stored form itself (a float stat's bits: 0.1 is 1036831949):
//
//   stat: { statType: { _fieldName: cooking.potCookingRateMultiplier }, amount: 0.1 }
//
// Both at once, an amount that does not fit the stat's kind, or an amount
// without a stat to give it its kind is a content error (stat_content.h).
#pragma once

#include <bit>
#include <cstdint>

#include <game/model/stats/stat_type.h>

namespace game::model {

struct StatDelta {
    StatType statType;
    /// The amount's stored form: the integer itself, or the bits of the float for a float stat.
    std::int32_t statInt = 0;

    float StatFloat() const noexcept { return std::bit_cast<float>(statInt); }
    void SetStatFloat(float amount) noexcept { statInt = std::bit_cast<std::int32_t>(amount); }

    /// The stored fields, `statType` and `statInt`; `amount` is read beside them.
    static void Describe(engine::Schema<StatDelta>& schema);
};

} // namespace game::model

// Content reads a change through a kind that also takes `amount` (stat_content.h).
template <>
struct engine::FieldKind<game::model::StatDelta>;
