/*
 * Two input events each store a direction, and the per-frame update picks one of the two to ease
 * the target's rotation toward. The handlers only store, so the pace of turning follows frame time
 * and not how often events come. Subscription is tried on enable and again on start, and
 * _subscribed keeps the second try from adding the handlers twice.
 */
#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/scene/scene_object.h>
#include <game/combat/player/aim_rotation.h>
#include <game/combat/player/directional_aimer_2d.h>
#include <game/combat/player/player_movement.h>
#include <game/flow/input/input_listener.h>

namespace game::combat {

namespace {

/// Squared length below which a direction points nowhere.
constexpr float MIN_DIRECTION_SQ = 0.001f;

} // namespace

void DirectionalAimer2D::Describe(engine::Schema<DirectionalAimer2D>& schema) {
    schema.Field("_playerMovement", &DirectionalAimer2D::_playerMovement);
    schema.Field("targetToRotate", &DirectionalAimer2D::targetToRotate);
    schema.Field("rotationSpeed", &DirectionalAimer2D::rotationSpeed);
}

void DirectionalAimer2D::OnCreate() {
    inputListener = flow::InputListener::Instance();
    if (!targetToRotate) targetToRotate = &Object();
}

void DirectionalAimer2D::OnEnable() {
    Subscribe();
}

void DirectionalAimer2D::OnStart() {
    // The hub may come to life after this component in the scene.
    if (!_subscribed) Subscribe();
}

// Both directions stay stored, so after re-enabling the last ones apply until new events arrive.
void DirectionalAimer2D::OnDisable() {
    if (flow::InputListener* input = inputListener.TryGet()) {
        input->MoveRequested.Remove(this, &DirectionalAimer2D::SetDirection);
        input->AimScreen.Remove(this, &DirectionalAimer2D::SetAimDirection);
    }
    _subscribed = false;
}

void DirectionalAimer2D::Subscribe() {
    if (!inputListener) inputListener = flow::InputListener::Instance();
    flow::InputListener* input = inputListener.TryGet();
    if (!input) return;
    input->MoveRequested.Add(this, &DirectionalAimer2D::SetDirection);
    input->AimScreen.Add(this, &DirectionalAimer2D::SetAimDirection);
    // Set only after both handlers are in; a missing hub leaves it false, so OnStart tries again.
    _subscribed = true;
}

void DirectionalAimer2D::SetAimDirection(engine::Vector2 aim) {
    const flow::InputListener* input = inputListener.TryGet();
    // AimScreen also carries pointer positions, and a place in the world must not be kept as a
    // direction.
    if (input && input->HasDirectionalAimInput()) _aimDir = aim;
}

void DirectionalAimer2D::OnUpdate() {
    engine::SceneObject* targetObject = targetToRotate.TryGet();
    if (!targetObject) return;
    engine::Transform& target = targetObject->Transform();
    const flow::InputListener* input = inputListener.TryGet();
    const PlayerMovement* movement = _playerMovement.TryGet();
    engine::Vector2 aim;
    // The aim stick wins over walking; with neither in use the rotation is left as it is.
    if (input && input->HasDirectionalAimInput()) {
        aim = _aimDir;
    } else if (movement && movement->CurrentMode() == PlayerMovement::ControlMode::Keyboard &&
               PlayerMovement::EnableAimTowardsMovementMode.Get()) {
        aim = _inputDir;
    } else {
        return;
    }
    // The limit is a length of about 0.032: (0.03, 0) gives 0.0009 and is ignored, (0.04, 0) gives
    // 0.0016 and turns the target.
    if (glm::dot(aim, aim) < MIN_DIRECTION_SQ) return;
    EaseTowardAim(target, aim, rotationSpeed, engine::Time::DeltaTime());
}

} // namespace game::combat
