// BaseStats: the authored base values of the stat record, which the stat
// manager copies before it adds skills and run buffs.
//
// The run buff definitions (the base-damage reward's buff) join it with the run
// buffs' type; until then content cannot give them.
#pragma once

#include <engine/scene/data_asset.h>
#include <game/model/stats/stats.h>

namespace game::model {

class BaseStats final : public engine::DataAsset {
public:
    /// Authored as `_stats`.
    static void Describe(engine::Schema<BaseStats>& schema);

    const game::model::Stats& Stats() const noexcept { return _stats; }

private:
    game::model::Stats _stats;
};

} // namespace game::model
