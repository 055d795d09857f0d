// DirectionalAimer2D: turns targetToRotate about z toward a deflected aim
// stick (gamepad or touch), or, in aim-toward-movement play, toward the
// walking direction. A released stick keeps the last rotation.
//
//   components:
//     DirectionalAimer2D: { _playerMovement: ., targetToRotate: Muzzle, rotationSpeed: 10 }
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::flow {
class InputListener;
}

namespace game::combat {

class PlayerMovement;

class DirectionalAimer2D final : public engine::Component {
public:
    static void Describe(engine::Schema<DirectionalAimer2D>& schema);

    /// Subscriber of the hub's MoveRequested.
    void SetDirection(engine::Vector2 input) noexcept { _inputDir = input; }
    /// Subscriber of the hub's AimScreen: kept only while the hub reports a stick's direction.
    void SetAimDirection(engine::Vector2 aim);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Subscribe();

    engine::Ref<PlayerMovement> _playerMovement;
    engine::Ref<engine::SceneObject> targetToRotate; ///< Own object when unset.
    float rotationSpeed = 10.f;                      ///< Easing rate per second.
    engine::Ref<flow::InputListener> inputListener;
    engine::Vector2 _inputDir{0.f};
    engine::Vector2 _aimDir{0.f};
    bool _subscribed = false;
};

} // namespace game::combat
