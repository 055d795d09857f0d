// StatDelta: a change of one stat by one amount, as a skill level or a run buff
// makes it. The amount is one 32-bit value read as a signed integer for an
// integer stat and as a float for a float stat; content stores its integer form.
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

    /// Authored as `statType` and `statInt`.
    static void Describe(engine::Schema<StatDelta>& schema);
};

} // namespace game::model
