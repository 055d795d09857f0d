/*
 * Turns a stored unit heading into rigid body velocity on each physics step, easing toward the
 * wanted speed so that outside pushes fade out instead of vanishing at once.
 * SetCurrentMoveDirection and plant avoidance write the heading; OnPhysicsStep reads it along with
 * the enemy's movement data and last damage time. The free functions are the vector maths and hold
 * no state.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/enemies/carnivorous_plant_avoidance_source.h>
#include <game/combat/enemies/enemy_movement.h>

namespace game::combat {

namespace EnemyMovementRules {

engine::Vector2 NormalizedOrZero(engine::Vector2 direction) noexcept {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    return length > 0.00001f ? direction / length : engine::Vector2(0.f);
}

// Direction (0.6, -0.8) on normal (0, 1) gives d = -0.8 and comes back as (0.6, 0.8).
engine::Vector2 Reflect(engine::Vector2 direction, engine::Vector2 normal) noexcept {
    if (direction.x * direction.x + direction.y * direction.y < 1e-10f) return direction;
    const float normalSquared = normal.x * normal.x + normal.y * normal.y;
    const engine::Vector2 unit = normalSquared > std::numeric_limits<float>::min()
                                     ? normal / std::sqrt(normalSquared)
                                     : engine::Vector2(0.f);
    const float d = unit.x * direction.x + unit.y * direction.y;
    // A heading that already leaves the wall must stay as it is, since mirroring it would send it
    // back in. A zero normal also ends here, because d is then 0.
    if (d >= -0.01f) return direction;
    return NormalizedOrZero(direction - 2.f * d * unit);
}

} // namespace EnemyMovementRules

void EnemyMovement::Describe(engine::Schema<EnemyMovement>& schema) {
    schema.Field("rb", &EnemyMovement::_rb);
    schema.Field("enemy", &EnemyMovement::_enemy);
}

void EnemyMovement::SetCurrentMoveDirection(engine::Vector2 direction) noexcept {
    _moveDir = EnemyMovementRules::NormalizedOrZero(direction);
}

void EnemyMovement::SetEnemy(BasicEnemy* enemy) noexcept {
    _enemy = enemy;
}

void EnemyMovement::OnPhysicsStep() {
    engine::RigidBody* body = _rb.TryGet();
    const BasicEnemy* enemy = _enemy.TryGet();
    const EnemyMovementData* data = enemy && enemy->Data() ? enemy->Data()->MovementData() : nullptr;
    // Non-null data implies a non-null enemy, which the slowdown test below relies on.
    if (!body || !data) return;

    // Snatcher plants bend the crawl away from themselves; the new heading is kept.
    if (engine::Vector2 steered;
        CarnivorousPlantAvoidanceSource::TryAdjustDirection(body->Position(), _moveDir, steered))
        _moveDir = steered;

    const bool slowed = engine::Time::GameTime() <= enemy->LastDamageTime() + data->slowdownDuration;
    const float multiplier = slowed ? data->slowdownMovementMultiplier : 1.f;
    const engine::Vector2 target = _moveDir * data->baseSpeed * multiplier;
    const float t = std::clamp(data->acceleration * engine::Time::PHYSICS_STEP, 0.f, 1.f);
    // With t = 0.1 and a target of 3, a velocity of 13 becomes 4, then 3.1.
    body->SetVelocity(target + (body->Velocity() - target) * t);
}

void EnemyMovement::OnDisable() {
    if (engine::RigidBody* body = _rb.TryGet()) body->SetVelocity(engine::Vector2(0.f));
}

} // namespace game::combat
