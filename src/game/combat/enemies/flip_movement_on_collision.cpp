/*
 * Pairs each confined component with the collision normal at the same index and writes a mirrored
 * heading back to those that are enemy movements.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <game/combat/enemies/enemy_movement.h>
#include <game/combat/enemies/flip_movement_on_collision.h>
#include <game/dungeon/room/level_border_confiner.h>

namespace game::combat {

void FlipMovementOnCollision::Describe(engine::Schema<FlipMovementOnCollision>& schema) {
    schema.Field("_confiner", &FlipMovementOnCollision::_confiner);
}

void FlipMovementOnCollision::OnUpdate() {
    const dungeon::LevelBorderConfiner* confiner = _confiner.TryGet();
    if (!confiner) return;
    const auto confined = confiner->Confined();
    const auto normals = confiner->CollisionNormals();
    // Bounded by the shorter sequence, so that neither is read past its end.
    const std::size_t count = std::min(confined.size(), normals.size());
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Vector2 normal = normals[i];
        // A zero normal gives no wall to reflect off.
        if (normal.x == 0.f && normal.y == 0.f) continue;
        auto* movement = dynamic_cast<EnemyMovement*>(confined[i].TryGet());
        if (!movement) continue;
        const engine::Vector2 heading = movement->CurrentMoveDirection();
        const engine::Vector2 reflected = EnemyMovementRules::Reflect(heading, normal);
        // Reflect can hand back the heading as it was; the setter then stays uncalled.
        if (reflected != heading) movement->SetCurrentMoveDirection(reflected);
    }
}

} // namespace game::combat
