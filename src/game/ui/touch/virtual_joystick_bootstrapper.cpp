/*
 * Carries a stick's events to the input hub through the virtual Publish, which each concrete
 * bridge turns into one hub call. Creation looks up the stick and its canvas, enabling subscribes,
 * and disabling unsubscribes before publishing a zero. The camera is handled apart from this:
 * updates retry it until one attempt finds a main camera.
 */
#include <glm/geometric.hpp>

#include <engine/render/camera.h>
#include <engine/scene/scene_object.h>
#include <foundation/math/approximately.h>
#include <game/flow/input/input_listener.h>
#include <game/ui/touch/virtual_joystick_bootstrapper.h>

namespace game::ui {

void JoystickBootstrapper::OnCreate() {
    _joystick = GetComponent<engine::TouchJoystick>();
    _canvas = Object().GetComponentInParent<engine::Canvas>(engine::Include::Inactive);
    TryStrapCamera();
}

void JoystickBootstrapper::TryStrapCamera() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    if (engine::TouchJoystick* joystick = _joystick.TryGet()) joystick->SetTargetCamera(camera);
    // A canvas drawn in the world is seen through the same camera; an overlay needs none.
    if (engine::Canvas* canvas = _canvas.TryGet();
        canvas && canvas->RenderMode() == engine::CanvasRenderMode::WorldSpace && !canvas->WorldCamera())
        canvas->SetWorldCamera(camera);
    // Set even when no stick or canvas was found: only a missing main camera leads to another try,
    // and updates do not follow a later change of main camera.
    _strappedCamera = true;
}

void JoystickBootstrapper::OnUpdate() {
    if (!_strappedCamera) TryStrapCamera();
}

void JoystickBootstrapper::OnEnable() {
    // An empty or dead reference is looked up again, so a stick added after creation is still
    // heard from the next enabling.
    if (!_joystick.IsAlive()) _joystick = GetComponent<engine::TouchJoystick>();
    if (engine::TouchJoystick* joystick = _joystick.TryGet()) {
        joystick->OnValueChanged.Add(this, &JoystickBootstrapper::OnJoystickValueChanged);
        joystick->OnReleased.Add(this, &JoystickBootstrapper::OnJoystickReleased);
    }
}

void JoystickBootstrapper::OnDisable() {
    if (engine::TouchJoystick* joystick = _joystick.TryGet()) {
        joystick->OnValueChanged.Remove(this, &JoystickBootstrapper::OnJoystickValueChanged);
        joystick->OnReleased.Remove(this, &JoystickBootstrapper::OnJoystickReleased);
    }
    // Published even when the stick is gone, because its release can no longer arrive to stop the
    // last direction sent.
    Publish(engine::Vector2{0.f});
}

void JoystickBootstrapper::OnJoystickValueChanged(engine::Vector2 value) {
    // Length takes both axes together: (0, 0.5) has length 0.5 and passes, while (0, 0) is
    // dropped. A stick returning to rest therefore reaches the hub through OnJoystickReleased, not
    // through here.
    if (foundation::Approximately(glm::length(value), 0.f)) return;
    Publish(value);
}

void JoystickBootstrapper::OnJoystickReleased() {
    Publish(engine::Vector2{0.f});
}

void VirtualJoystickBootstrapper::PublishMovement(engine::Vector2 value) {
    if (flow::InputListener* hub = flow::InputListener::Instance()) hub->ExternalMove(value);
}

void VirtualAimJoystickBootstrapper::PublishAim(engine::Vector2 value) {
    if (flow::InputListener* hub = flow::InputListener::Instance()) hub->ExternalAim(value);
}

} // namespace game::ui
