/*
 * Gives an enemy's movement a random heading by running the same roll once at creation and again
 * on each spawn event, for as long as this component exists.
 */
#include <numbers>

#include <engine/content/schema.h>
#include <foundation/random/random_extensions.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/enemies/enemy_movement.h>
#include <game/combat/enemies/enemy_spawn_direction.h>

namespace game::combat {

void EnemySpawnDirection::Describe(engine::Schema<EnemySpawnDirection>& schema) {
    schema.Field("_enemy", &EnemySpawnDirection::_enemy);
    schema.Field("_movement", &EnemySpawnDirection::_movement);
    schema.Operation("SetMoveDirection", &EnemySpawnDirection::SetMoveDirection);
}

void EnemySpawnDirection::SetMoveDirection() {
    EnemyMovement* movement = _movement.TryGet();
    if (!movement) return;
    movement->SetCurrentMoveDirection(
        foundation::RandomExtensions::GetRandomDirection2DRad(2.f * std::numbers::pi_v<float>));
}

void EnemySpawnDirection::OnCreate() {
    // Rolled directly as well, so the heading does not depend on a spawn event raised after the
    // subscription below.
    SetMoveDirection();
    if (BasicEnemy* enemy = _enemy.TryGet())
        enemy->OnSpawn().Add(this, &EnemySpawnDirection::SetMoveDirection);
}

void EnemySpawnDirection::OnDestroy() {
    // Must name the same object and method as the Add in OnCreate to undo it.
    if (BasicEnemy* enemy = _enemy.TryGet())
        enemy->OnSpawn().Remove(this, &EnemySpawnDirection::SetMoveDirection);
}

} // namespace game::combat
