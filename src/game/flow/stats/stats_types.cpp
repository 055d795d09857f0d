/*
 * Adds the player stats manager, the run buff manager and the on-death buff source to the content
 * registry, each under its own class name.
 */
#include <engine/content/content_registry.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/flow/stats/run_buff_manager.h>
#include <game/flow/stats/run_buff_source_on_death.h>
#include <game/flow/stats/stats_types.h>

namespace game::flow {

void RegisterStatsTypes(engine::ContentRegistry& registry) {
    registry.AddComponent<PlayerStatsManager>("PlayerStatsManager");
    registry.AddComponent<RunBuffManager>("RunBuffManager");
    registry.AddComponent<RunBuffSourceOnDeath>("RunBuffSourceOnDeath");
}

} // namespace game::flow
