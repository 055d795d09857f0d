// CursorAimer2D: turns targetToRotate about z toward where the player points:
// the pointer's world position (mouse, touch) or the aim direction of a stick,
// as the input hub marked each value when it was sent. In aim-toward-movement
// play it leaves the keyboard-and-stick walking to the directional aimer, unless
// an aim stick is deflected. A released aim keeps the last rotation.
//
//   components:
//     CursorAimer2D: { _playerMovement: ., targetToRotate: Muzzle, rotationSpeed: 15 }
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class Camera;
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::flow {
class InputListener;
}

namespace game::combat {

class PlayerMovement;

class CursorAimer2D final : public engine::Component {
public:
    static void Describe(engine::Schema<CursorAimer2D>& schema);

    /// Subscriber of the hub's AimScreen: remembers the value and whether it is a direction.
    void CacheAimPos(engine::Vector2 aim);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Subscribe();
    engine::Camera* TargetCamera();

    engine::Ref<flow::InputListener> inputListener;
    engine::Ref<PlayerMovement> _playerMovement;
    engine::Ref<engine::SceneObject> targetToRotate; ///< Own object when unset.
    float rotationSpeed = 15.f;                      ///< Easing rate per second.
    engine::Ref<engine::Camera> targetCamera;        ///< The main camera when unset.
    engine::Vector2 _lastAimInput{0.f};
    bool _lastAimIsDirection = false;
    bool _subscribed = false;
};

} // namespace game::combat
