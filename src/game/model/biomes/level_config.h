// LevelConfig: one room of a biome, as authored. Read-only while the game runs.
//
// Its enemies (spawn entries of enemy data, health and weight) and its hazard
// patterns (the first for the biome's primary hazard, the second for the
// secondary) come with the enemies' and the hazards' types, which do not exist
// yet; until then content cannot give them.
#pragma once

#include <cstdint>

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

    static void Describe(engine::Schema<LevelConfig>& schema);
};

} // namespace game::model
