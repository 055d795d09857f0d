// Sets one stat of the effective stats, raising the change as a skill or a buff would: a float
// stat to the value, a whole-number stat to the value truncated (an unsigned one through the
// same 32 bits).
#pragma once

#include <cstdint>

#include <engine/core/numeric.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/stats/stat_type.h>
#include <game/model/stats/stats_extensions.h>

namespace testing_support {

inline void SetStat(game::flow::PlayerStatsManager& stats, const char* path, double value) {
    namespace Stats = game::model::StatsExtensions;
    const game::model::StatType stat(path);
    if (stat.IsFloat()) {
        stats.ApplyRuntimeDelta(stat,
                                static_cast<float>(value) - Stats::GetRefRO<float>(stats.Stats(), stat));
        return;
    }
    const auto now = static_cast<std::uint32_t>(Stats::GetRefRO<std::int32_t>(stats.Stats(), stat));
    const auto target = static_cast<std::uint32_t>(engine::SaturatingCast<std::int64_t>(value));
    // Wrapping, as the stats themselves add.
    stats.ApplyRuntimeDelta(stat, static_cast<std::int32_t>(target - now));
}

} // namespace testing_support
