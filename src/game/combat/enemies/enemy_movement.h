// EnemyMovement: the straight crawl of an enemy. Each physics step pulls the
// body's velocity toward the move direction times the kind's baseSpeed, slowed
// to slowdownMovementMultiplier for slowdownDuration seconds of scaled game
// time after a hit: velocity = target + (velocity - target) x t, with
// t = clamp(acceleration x step, 0, 1) (so with acceleration 5, t is 0.1).
// The direction is set at each spawn by EnemySpawnDirection and mirrored off
// the room's border by FlipMovementOnCollision, and bent away from snatcher
// plants (CarnivorousPlantAvoidanceSource); it is never reset otherwise.
// Disabling stops the body.
//
//   components:
//     EnemyMovement: { rb: ., enemy: . }
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/physics/rigid_body.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {

class BasicEnemy;

class EnemyMovement final : public engine::Component {
public:
    static void Describe(engine::Schema<EnemyMovement>& schema);

    /// A unit vector, or zero.
    engine::Vector2 CurrentMoveDirection() const noexcept { return _moveDir; }
    /// Stores the direction normalised; a zero vector stays zero.
    void SetCurrentMoveDirection(engine::Vector2 direction) noexcept;

    void SetBody(engine::RigidBody* body) noexcept { _rb = body; }
    void SetEnemy(BasicEnemy* enemy) noexcept;

protected:
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<BasicEnemy> _enemy;
    engine::Vector2 _moveDir{1.f, 0.f};
};

namespace EnemyMovementRules {
/// The zero vector for lengths of 0.00001 or less, else the unit vector.
engine::Vector2 NormalizedOrZero(engine::Vector2 direction) noexcept;
/// The direction mirrored off a wall of this normal (pointing into the room); unchanged when
/// it is zero or not heading into the wall by more than 0.01.
engine::Vector2 Reflect(engine::Vector2 direction, engine::Vector2 normal) noexcept;
} // namespace EnemyMovementRules

} // namespace game::combat
