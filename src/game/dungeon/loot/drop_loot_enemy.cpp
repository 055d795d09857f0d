#include <engine/content/schema.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/dungeon/loot/drop_loot.h>
#include <game/dungeon/loot/drop_loot_animation.h>
#include <game/dungeon/loot/drop_loot_enemy.h>

namespace game::dungeon {

void DropLootEnemy::Describe(engine::Schema<DropLootEnemy>& schema) {
    schema.Field("_enemy", &DropLootEnemy::_enemy);
    schema.Field("_animation", &DropLootEnemy::_animation);
    schema.Field("_launchDirection", &DropLootEnemy::_launchDirection);
}

void DropLootEnemy::OnEnable() {
    if (combat::BasicEnemy* enemy = _enemy.TryGet()) {
        enemy->OnDeath().Add(this, &DropLootEnemy::DropLoot);
        _subscribed = _enemy;
    }
}

void DropLootEnemy::OnDisable() {
    if (combat::BasicEnemy* enemy = _subscribed.TryGet())
        enemy->OnDeath().Remove(this, &DropLootEnemy::DropLoot);
    _subscribed.Reset();
}

void DropLootEnemy::DropLoot(combat::IKillable& /*killable*/) {
    const combat::BasicEnemy* enemy = _enemy.TryGet();
    const combat::EnemyData* data = enemy ? enemy->Data() : nullptr;
    if (!data) return;
    const engine::Vector3 own = Transform().Position();
    dungeon::DropLoot::DropEnemyIngredientDrops(data->Drops(), _animation.TryGet(), {own.x, own.y},
                                                _launchDirection);
}

} // namespace game::dungeon
