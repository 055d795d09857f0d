/*
 * Mirrors the sprite through the sign of its local x scale. Every flip starts from the scale
 * cached at creation, so repeated flips do not accumulate, and the last sign applied keeps an
 * unchanged facing from writing to the transform again.
 */
#include <cmath>

#include <engine/content/schema.h>
#include <engine/scene/scene_object.h>
#include <game/combat/enemies/enemy_movement.h>
#include <game/combat/enemies/enemy_sprite_flipper.h>

namespace game::combat {

void EnemySpriteFlipper::Describe(engine::Schema<EnemySpriteFlipper>& schema) {
    schema.Field("spriteTransform", &EnemySpriteFlipper::_spriteTransform);
    schema.Field("enemyMovement", &EnemySpriteFlipper::_enemyMovement);
}

void EnemySpriteFlipper::OnCreate() {
    if (const engine::SceneObject* sprite = _spriteTransform.TryGet())
        _originalScale = sprite->Transform().LocalScale();
}

void EnemySpriteFlipper::OnPhysicsStep() {
    engine::SceneObject* sprite = _spriteTransform.TryGet();
    const EnemyMovement* movement = _enemyMovement.TryGet();
    if (!sprite || !movement) return;
    const engine::Vector2 direction = movement->CurrentMoveDirection();
    // A squared length under 1e-10 is a length under about 1e-5. Returning here keeps the last
    // facing while the enemy stands still.
    if (direction.x * direction.x + direction.y * direction.y < 1e-10f) return;
    const std::int32_t sign = direction.x >= 0.f ? 1 : -1;
    if (sign == _lastFacingSign) return;
    _lastFacingSign = sign;
    sprite->Transform().SetLocalScale(
        {std::fabs(_originalScale.x) * static_cast<float>(sign), _originalScale.y, _originalScale.z});
}

} // namespace game::combat
