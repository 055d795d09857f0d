// EnemySpriteFlipper: turns an enemy's picture to face its horizontal heading.
// Each physics step a heading with x >= 0 faces right (+1), otherwise left
// (-1); on a change the picture's local x scale becomes |original x| times the
// sign. The original scale is read when the component is created; every
// enable forgets the facing, so the first step after a spawn always sets it.
// A zero heading changes nothing.
//
//   components:
//     EnemySpriteFlipper: { spriteTransform: Body, enemyMovement: . }
#pragma once

#include <cstdint>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::combat {

class EnemyMovement;

class EnemySpriteFlipper final : public engine::Component {
public:
    static void Describe(engine::Schema<EnemySpriteFlipper>& schema);

    /// +1 facing right, -1 left, 0 not set since the last enable.
    std::int32_t LastFacingSign() const noexcept { return _lastFacingSign; }

protected:
    void OnCreate() override;
    void OnEnable() override { _lastFacingSign = 0; }
    void OnPhysicsStep() override;

private:
    engine::Ref<engine::SceneObject> _spriteTransform;
    engine::Ref<EnemyMovement> _enemyMovement;
    engine::Vector3 _originalScale{1.f};
    std::int32_t _lastFacingSign = 0;
};

} // namespace game::combat
