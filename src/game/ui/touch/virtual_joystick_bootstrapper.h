// The bridges from an on-screen stick to the input hub: the movement stick's
// values become ExternalMove, the aim stick's ExternalAim. A stick raises its
// value every frame; a value of no length is never passed on, so an idle stick
// says nothing and a keyboard or pad beside it is not overruled. The stick's
// release, and disabling the bridge, pass on a zero, so the cook stops.
//
// At creation the bridge points the stick at the main camera, and keeps trying
// every frame until a main camera exists.
//
//   components:
//     StableRepositionableTouchJoystick: { ... }
//     VirtualJoystickBootstrapper: {}
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/ui/canvas.h>
#include <engine/ui/controls/touch_joystick.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

/// What the two bridges share; each passes values to one entry point of the hub.
class JoystickBootstrapper : public engine::Component {
public:
    void TryStrapCamera();
    void OnJoystickValueChanged(engine::Vector2 value);
    void OnJoystickReleased();
    bool StrappedCamera() const noexcept { return _strappedCamera; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// Hands a value to the hub, when there is one.
    virtual void Publish(engine::Vector2 value) = 0;

private:
    engine::Ref<engine::TouchJoystick> _joystick;
    engine::Ref<engine::Canvas> _canvas;
    bool _strappedCamera = false;
};

class VirtualJoystickBootstrapper final : public JoystickBootstrapper {
public:
    static void Describe(engine::Schema<VirtualJoystickBootstrapper>&) {}
    void PublishMovement(engine::Vector2 value);

protected:
    void Publish(engine::Vector2 value) override { PublishMovement(value); }
};

class VirtualAimJoystickBootstrapper final : public JoystickBootstrapper {
public:
    static void Describe(engine::Schema<VirtualAimJoystickBootstrapper>&) {}
    void PublishAim(engine::Vector2 value);

protected:
    void Publish(engine::Vector2 value) override { PublishAim(value); }
};

} // namespace game::ui
