/*
 * Passes a dead enemy's drop profiles to DropEnemyIngredientDrops, which rolls and launches them
 * from this component's position.
 */
#include <game/combat/enemies/basic_enemy.h>
#include <game/dungeon/loot/drop_loot.h>
#include <game/dungeon/loot/drop_loot_animation.h>
#include <game/dungeon/loot/drop_loot_enemy.h>

namespace game::dungeon {

void DropLootEnemy::Describe(engine::Schema<DropLootEnemy>& schema) {
    DescribeLoot(schema);
}

void DropLootEnemy::DropLoot(combat::IKillable& /*killable*/) {
    const combat::BasicEnemy* enemy = Enemy();
    const combat::EnemyData* data = enemy ? enemy->Data() : nullptr;
    // An enemy reference or data that does not resolve drops nothing, without a warning.
    if (!data) return;
    const engine::Vector3 own = Transform().Position();
    dungeon::DropLoot::DropEnemyIngredientDrops(data->Drops(), Animation(), {own.x, own.y},
                                                LaunchDirection());
}

} // namespace game::dungeon
