// DropLootBoss: the boss's reward for opening the next biome. When `_enemy`
// dies in a run whose biome is not the last and whose successor is still
// locked, one unit of the first resource among the boss kind's drops is added
// to the run's tally (the bank is not credited here, and no pickup appears);
// the biome itself opens at the end of the run. A boss kind without any drop
// resource logs a warning.
//
//   components:
//     DropLootBoss: { _enemy: . }
#pragma once

#include <game/dungeon/loot/enemy_death_loot.h>

namespace game::dungeon {

class DropLootBoss final : public EnemyDeathLoot {
public:
    static void Describe(engine::Schema<DropLootBoss>& schema);

    /// Books the reward; bound to the boss's death.
    void DropLoot(combat::IKillable& killable) override;
};

} // namespace game::dungeon
