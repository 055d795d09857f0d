// DropLootEnemy: an enemy's own loot. When `_enemy` dies (its OnDeath, after
// the death delay) the profiles of its kind (EnemyData::Drops) are rolled and
// thrown out from this component's position toward `_launchDirection`, every
// pickup of a profile the same way (the launch scatters them); ingredients
// land inside the room's border, currencies may land beyond it.
//
//   components:
//     DropLootEnemy: { _enemy: ., _animation: loot/launch }
#pragma once

#include <game/dungeon/loot/enemy_death_loot.h>

namespace game::dungeon {

class DropLootEnemy final : public EnemyDeathLoot {
public:
    static void Describe(engine::Schema<DropLootEnemy>& schema);

    /// Drops the enemy's loot; bound to its death.
    void DropLoot(combat::IKillable& killable) override;
};

} // namespace game::dungeon
