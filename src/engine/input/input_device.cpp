/*
 * Turns the state stored for one device into a single reading per control, so that actions need
 * not know where a value is kept. Buttons of every class share one set of bits, indexed by the
 * control's code, while sticks, triggers and pointer values have fields of their own. The input
 * system writes these fields as a friend class, and Read only looks at them.
 */
#include <engine/input/input_device.h>

namespace engine {

// A key's enum value is its bit index, and SetButton refuses codes from 128 up, so a key beyond
// that would never register as down.
static_assert(static_cast<std::size_t>(Key::Count) <= 128, "Keys must fit the device's button bits");

InputDevice::InputDevice(DeviceId id, DeviceClass deviceClass, std::string name, GamepadFamily family)
    : _id(id)
    , _class(deviceClass)
    , _name(std::move(name))
    , _family(deviceClass == DeviceClass::Gamepad ? family : GamepadFamily::Generic) {}

Vector2 InputDevice::Read(InputControl control) const noexcept {
    if (control.device != _class) return Vector2(0.f);
    // The range test must come first: bitset::test throws for an index outside the set, and Read
    // is noexcept.
    const auto button = [&](std::size_t code) {
        return Vector2(code < BUTTONS && _down.test(code) ? 1.f : 0.f, 0.f);
    };
    switch (_class) {
    case DeviceClass::Keyboard:
        return button(control.code);
    case DeviceClass::Mouse:
        // MouseControl starts at MouseButton::Count, so codes 0 to 4 match no case here and fall
        // through to the button bits.
        switch (static_cast<MouseControl>(control.code)) {
        case MouseControl::Position:
            return _position;
        case MouseControl::Delta:
            return _delta;
        case MouseControl::Scroll:
            return _scroll;
        default:
            return button(control.code);
        }
    case DeviceClass::Touchscreen:
        if (control.code == static_cast<std::uint8_t>(TouchscreenControl::Position)) return _position;
        return button(control.code);
    case DeviceClass::Gamepad:
        switch (static_cast<GamepadControl>(control.code)) {
        case GamepadControl::LeftTrigger:
            return {Axis(GamepadAxis::LeftTrigger), 0.f};
        case GamepadControl::RightTrigger:
            return {Axis(GamepadAxis::RightTrigger), 0.f};
        case GamepadControl::LeftStick:
            return {Axis(GamepadAxis::LeftX), Axis(GamepadAxis::LeftY)};
        case GamepadControl::RightStick:
            return {Axis(GamepadAxis::RightX), Axis(GamepadAxis::RightY)};
        case GamepadControl::Dpad:
            // Opposite directions cancel: right and left together give x = 0. Diagonals are not
            // scaled to length 1, so right and up give (1, 1).
            return {button(static_cast<std::size_t>(GamepadButton::DpadRight)).x -
                        button(static_cast<std::size_t>(GamepadButton::DpadLeft)).x,
                    button(static_cast<std::size_t>(GamepadButton::DpadUp)).x -
                        button(static_cast<std::size_t>(GamepadButton::DpadDown)).x};
        default:
            return button(control.code);
        }
    }
    return Vector2(0.f);
}

} // namespace engine
