/*
 * Rotates a target toward the latest aim input. Input events only store the aim and its kind in
 * CacheAimPos; OnUpdate turns the stored value into a world direction and eases the target toward
 * it. Subscribing is tried on enable and again on start, with _subscribed preventing a second
 * handler.
 */
#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/render/camera.h>
#include <engine/scene/scene_object.h>
#include <game/combat/player/aim_rotation.h>
#include <game/combat/player/cursor_aimer_2d.h>
#include <game/combat/player/player_movement.h>
#include <game/flow/input/input_listener.h>

namespace game::combat {

namespace {

/// Squared length below which an aim points nowhere.
constexpr float MIN_AIM_SQ = 0.0001f;

} // namespace

void CursorAimer2D::Describe(engine::Schema<CursorAimer2D>& schema) {
    schema.Field("_playerMovement", &CursorAimer2D::_playerMovement);
    schema.Field("targetToRotate", &CursorAimer2D::targetToRotate);
    schema.Field("rotationSpeed", &CursorAimer2D::rotationSpeed);
    schema.Field("targetCamera", &CursorAimer2D::targetCamera);
}

void CursorAimer2D::OnCreate() {
    inputListener = flow::InputListener::Instance();
    // An unset target means this component's own object is rotated.
    if (!targetToRotate) targetToRotate = &Object();
    if (!targetCamera) targetCamera = engine::Camera::Main();
}

void CursorAimer2D::OnEnable() {
    Subscribe();
}

void CursorAimer2D::OnStart() {
    // The hub may come to life after this component in the scene.
    if (!_subscribed) Subscribe();
}

void CursorAimer2D::OnDisable() {
    if (flow::InputListener* input = inputListener.TryGet())
        input->AimScreen.Remove(this, &CursorAimer2D::CacheAimPos);
    _subscribed = false;
}

void CursorAimer2D::Subscribe() {
    if (!inputListener) inputListener = flow::InputListener::Instance();
    flow::InputListener* input = inputListener.TryGet();
    if (!input) return;
    input->AimScreen.Add(this, &CursorAimer2D::CacheAimPos);
    _subscribed = true;
}

void CursorAimer2D::CacheAimPos(engine::Vector2 aim) {
    const flow::InputListener* input = inputListener.TryGet();
    _lastAimInput = aim;
    // Stored along with the value, because OnUpdate runs later and must know whether it holds a
    // direction or a screen position.
    _lastAimIsDirection = input && input->IsAimFromStick();
}

engine::Camera* CursorAimer2D::TargetCamera() {
    // Looked up again while none is set, so a main camera that appears after OnCreate is still
    // found.
    if (!targetCamera) targetCamera = engine::Camera::Main();
    return targetCamera.TryGet();
}

void CursorAimer2D::OnUpdate() {
    engine::Camera* camera = TargetCamera();
    engine::SceneObject* targetObject = targetToRotate.TryGet();
    if (!camera || !targetObject) return;
    engine::Transform& target = targetObject->Transform();
    const flow::InputListener* input = inputListener.TryGet();
    const PlayerMovement* movement = _playerMovement.TryGet();
    const bool directionalAim = input && input->HasDirectionalAimInput();
    // In keyboard mode with aim-towards-movement on, the rotation is left alone unless there is
    // directional aim input.
    if (movement && movement->CurrentMode() == PlayerMovement::ControlMode::Keyboard &&
        PlayerMovement::EnableAimTowardsMovementMode.Get() && !directionalAim)
        return;

    engine::Vector2 aim = _lastAimInput;
    if (!_lastAimIsDirection) {
        const engine::Vector3 from = target.Position();
        // Worked out anew each frame, so the aim stays on a resting cursor while the target or
        // camera moves. A cursor at world (5, 3) and a target at (2, 3) give (3, 0).
        aim = camera->ScreenToWorldPoint(_lastAimInput) - engine::Vector2(from.x, from.y);
    }
    // A cursor within 0.01 units of the target gives no usable angle, so the last rotation stays.
    if (glm::dot(aim, aim) < MIN_AIM_SQ) return;
    EaseTowardAim(target, aim, rotationSpeed, engine::Time::DeltaTime());
}

} // namespace game::combat
