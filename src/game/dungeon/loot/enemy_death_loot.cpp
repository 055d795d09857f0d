/*
 * Ties one enemy's death event to this component's enabled span: enabling subscribes and remembers
 * the enemy, disabling unsubscribes.
 */
#include <game/combat/enemies/basic_enemy.h>
#include <game/dungeon/loot/drop_loot_animation.h>
#include <game/dungeon/loot/enemy_death_loot.h>

namespace game::dungeon {

void EnemyDeathLoot::OnEnable() {
    if (combat::BasicEnemy* enemy = _enemy.TryGet()) {
        enemy->OnDeath().Add(this, &EnemyDeathLoot::OnEnemyDeath);
        _subscribed = _enemy;
    }
}

void EnemyDeathLoot::OnDisable() {
    // Goes through `_subscribed`, not `_enemy`, so a reference changed while enabled leaves no
    // handler on the old enemy.
    if (combat::BasicEnemy* enemy = _subscribed.TryGet())
        enemy->OnDeath().Remove(this, &EnemyDeathLoot::OnEnemyDeath);
    _subscribed.Reset();
}

combat::BasicEnemy* EnemyDeathLoot::Enemy() const {
    return _enemy.TryGet();
}

const DropLootAnimation* EnemyDeathLoot::Animation() const {
    return _animation.TryGet();
}

} // namespace game::dungeon
