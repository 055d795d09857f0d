#include <engine/content/content_registry.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/enemies/enemies_types.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/combat/enemies/enemy_movement_data.h>
#include <game/combat/enemies/rectangle_spawn_area.h>

namespace game::combat {

void RegisterEnemyTypes(engine::ContentRegistry& registry) {
    registry.AddDataAsset<EnemyData>("EnemyData");
    registry.AddDataAsset<EnemyMovementData>("EnemyMovementData");
    registry.AddComponent<BasicEnemy>("BasicEnemy");
    registry.AddComponent<EnemyManager>("EnemyManager");
    registry.AddComponent<RectangleSpawnArea>("RectangleSpawnArea");
}

} // namespace game::combat
