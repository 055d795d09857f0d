// LevelConfig: one room of a biome, as authored: the enemies it spawns, its
// hazard patterns, its kill-score requirement and the health of what it holds.
// Read-only while the game runs.
//
// Of its hazard patterns (`_hazards`) the first is the biome's primary hazard's
// and the second its secondary hazard's; any further ones are never read.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <game/model/biomes/enemy_spawn_entry.h>
#include <game/model/biomes/hazard_config.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::model {

struct LevelConfig {
    /// Kill score that clears the room, before the player's bonus.
    std::int32_t killScoreRequirement = 0;
    /// Health of every gem chest spawned in the room.
    std::int32_t chestHealth = 0;
    /// Health of the room's snatcher plants when above 0; 0 or less keeps each plant's own.
    std::int32_t carnivorousPlantHealth = 0;

    /// The enemies the room spawns, in their authored order (authored as `_enemies`).
    std::span<const EnemySpawnEntry> Enemies() const noexcept { return _enemies; }
    /// The pattern of the biome's primary hazard, or HazardConfig::Invalid.
    const HazardConfig& PrimaryHazard() const noexcept {
        return _hazards.empty() ? HazardConfig::Invalid : _hazards[0];
    }
    /// The pattern of the biome's secondary hazard, or HazardConfig::Invalid.
    const HazardConfig& SecondaryHazard() const noexcept {
        return _hazards.size() < 2 ? HazardConfig::Invalid : _hazards[1];
    }

    static void Describe(engine::Schema<LevelConfig>& schema);

private:
    std::vector<EnemySpawnEntry> _enemies;
    std::vector<HazardConfig> _hazards;
};

} // namespace game::model
