/*
 * Puts the object at the world point under the pointer. Positions arrive through the AimScreen
 * subscription and are only cached; the transform is written in the late update from the last
 * cached one. Both steps test the control scheme themselves, since it can change between them.
 */
#include <engine/render/camera.h>
#include <game/effects/follow_cursor.h>
#include <game/flow/input/input_listener.h>

namespace game::effects {

void FollowCursor::OnCreate() {
    _camera = engine::Camera::Main();
    _inputListener = flow::InputListener::Instance();
}

void FollowCursor::OnEnable() {
    Subscribe();
}

void FollowCursor::OnStart() {
    // The hub may come to life after this component in the scene.
    if (!_subscribed) Subscribe();
}

void FollowCursor::OnDisable() {
    if (flow::InputListener* input = _inputListener.TryGet())
        input->AimScreen.Remove(this, &FollowCursor::CacheScreen);
    _subscribed = false;
}

// Without a hub this returns with _subscribed still false, which is what makes OnStart try once
// more.
void FollowCursor::Subscribe() {
    if (!_inputListener) _inputListener = flow::InputListener::Instance();
    flow::InputListener* input = _inputListener.TryGet();
    if (!input) return;
    input->AimScreen.Add(this, &FollowCursor::CacheScreen);
    _subscribed = true;
}

bool FollowCursor::UsesMouse() const {
    const flow::InputListener* input = _inputListener.TryGet();
    return input && input->CurrentControlScheme() == flow::InputListener::ControlScheme::KeyboardAndMouse &&
           !input->IsAimFromStick();
}

void FollowCursor::CacheScreen(engine::Vector2 screenPosition) {
    if (!UsesMouse()) return;
    _screenPos = screenPosition;
    _hasPosition = true;
}

void FollowCursor::OnLateUpdate() {
    if (!_camera) _camera = engine::Camera::Main();
    const engine::Camera* camera = _camera.TryGet();
    if (!camera || !_hasPosition || !UsesMouse()) return;
    // Converted anew on each late update, so the object stays under a resting pointer while the
    // camera moves.
    const engine::Vector2 world = camera->ScreenToWorldPoint(_screenPos);
    Transform().SetPosition(engine::Vector3(world, 0.f));
}

} // namespace game::effects
