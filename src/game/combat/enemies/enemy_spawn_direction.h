// EnemySpawnDirection: a pooled enemy sets off in a fresh random direction at
// every spawn (and once when it is made): an angle uniform over the full turn.
//
//   components:
//     EnemySpawnDirection: { _enemy: ., _movement: . }
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {

class BasicEnemy;
class EnemyMovement;

class EnemySpawnDirection final : public engine::Component {
public:
    static void Describe(engine::Schema<EnemySpawnDirection>& schema);

    void SetMoveDirection();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<BasicEnemy> _enemy;
    engine::Ref<EnemyMovement> _movement;
};

} // namespace game::combat
