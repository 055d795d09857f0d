/*
 * Looks up the stats manager on every call; the fallback is static so the returned reference
 * outlives the call.
 */
#include <game/combat/player/player_stats.h>
#include <game/flow/stats/player_stats_manager.h>

namespace game::combat {

const model::Stats& CurrentStats() noexcept {
    static const model::Stats NONE{};
    const flow::PlayerStatsManager* manager = flow::PlayerStatsManager::Instance();
    return manager ? manager->Stats() : NONE;
}

} // namespace game::combat
