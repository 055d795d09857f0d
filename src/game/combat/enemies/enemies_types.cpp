/*
 * Makes the enemy types known to the content registry under the names given here. Data assets,
 * components and records each go through their own call, which is why this one source includes the
 * header of every type it registers.
 */
#include <engine/content/content_registry.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/enemies/carnivorous_plant_avoidance_source.h>
#include <game/combat/enemies/enemies_types.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/combat/enemies/enemy_movement.h>
#include <game/combat/enemies/enemy_movement_data.h>
#include <game/combat/enemies/enemy_spawn_direction.h>
#include <game/combat/enemies/enemy_spawn_sequence.h>
#include <game/combat/enemies/enemy_spawner.h>
#include <game/combat/enemies/enemy_sprite_flipper.h>
#include <game/combat/enemies/flip_movement_on_collision.h>
#include <game/combat/enemies/rectangle_spawn_area.h>
#include <game/combat/enemies/spawn_area.h>

namespace game::combat {

// The strings are separate from the C++ names, so renaming a class leaves its registered name
// unchanged, while changing a string changes the name that content has to use.
void RegisterEnemyTypes(engine::ContentRegistry& registry) {
    registry.AddDataAsset<EnemyData>("EnemyData");
    registry.AddDataAsset<EnemyMovementData>("EnemyMovementData");
    registry.AddComponent<BasicEnemy>("BasicEnemy");
    registry.AddComponent<EnemyManager>("EnemyManager");
    registry.AddComponent<EnemySpawner>("EnemySpawner");
    registry.AddComponent<RectangleSpawnArea>("RectangleSpawnArea");
    // Both records are types nested in SpawnArea; their registered names are flat and carry the
    // SpawnArea prefix.
    registry.AddRecord<SpawnArea::Ring>("SpawnAreaRing");
    registry.AddRecord<SpawnArea::SpawnAreaConfig>("SpawnAreaConfig");
    registry.AddComponent<SpawnArea>("SpawnArea");
    registry.AddComponent<EnemySpawnDirection>("EnemySpawnDirection");
    registry.AddComponent<EnemyMovement>("EnemyMovement");
    registry.AddComponent<EnemySpriteFlipper>("EnemySpriteFlipper");
    registry.AddComponent<FlipMovementOnCollision>("FlipMovementOnCollision");
    registry.AddComponent<EnemySpawnSequence>("EnemySpawnSequence");
    registry.AddComponent<CarnivorousPlantAvoidanceSource>("CarnivorousPlantAvoidanceSource");
}

} // namespace game::combat
