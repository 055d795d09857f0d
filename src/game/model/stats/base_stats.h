// BaseStats: the authored base values of the stat record, which the stat
// manager copies before it adds skills and run buffs, and the run buffs that
// rewards name (the base-damage buff).
#pragma once

#include <engine/scene/data_asset.h>
#include <game/model/stats/run_buff_reward.h>
#include <game/model/stats/stats.h>

namespace game::model {

class BaseStats final : public engine::DataAsset {
public:
    /// Authored as `_stats` and `_buffDefinitions`.
    static void Describe(engine::Schema<BaseStats>& schema);

    const game::model::Stats& Stats() const noexcept { return _stats; }
    const BuffDefinitions& Buffs() const noexcept { return _buffDefinitions; }

private:
    game::model::Stats _stats;
    BuffDefinitions _buffDefinitions;
};

} // namespace game::model
