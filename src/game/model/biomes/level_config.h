// LevelConfig: one room of a biome, as authored: the enemies it spawns, its
// kill-score requirement and the health of what it holds. Read-only while the
// game runs.
//
// Its hazard patterns (the first for the biome's primary hazard, the second for
// the secondary) come with the hazards' types, which do not exist yet; until
// then content cannot give them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <game/model/biomes/enemy_spawn_entry.h>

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

    static void Describe(engine::Schema<LevelConfig>& schema);

private:
    std::vector<EnemySpawnEntry> _enemies;
};

} // namespace game::model
