// The bottom of the input layer: the engine's own device events. The platform's
// event pump turns SDL's events into these; tests and the playtest tool inject
// them directly (InputSystem::Inject). Nothing above this header knows SDL.
//
// Positions are in screen pixels, origin bottom left, y up. Stick axes run from
// -1 to 1 with y up; triggers from 0 to 1.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <engine/core/math_types.h>
#include <engine/input/input_controls.h>

namespace engine {

/// Identifies one device for as long as it is plugged in; chosen by whoever injects its
/// events and never reused while the device is listed. 0 is no device.
using DeviceId = std::uint32_t;

enum class GamepadFamily : std::uint8_t { Generic, Xbox, PlayStation, Nintendo };

/// A device joins the list. Gamepads must be added before their events count; a keyboard,
/// mouse or touch screen is added by its first event when nobody announced it.
struct DeviceAdded {
    DeviceId device = 0;
    DeviceClass deviceClass = DeviceClass::Gamepad;
    std::string name;
    GamepadFamily family = GamepadFamily::Generic;
};

/// A device leaves the list; what it held is released first.
struct DeviceRemoved {
    DeviceId device = 0;
};

struct KeyChanged {
    DeviceId device = 0;
    Key key = Key::None;
    bool down = false;
    bool repeat = false; ///< The platform's auto-repeat while held: not a new press.
};

struct TextEntered {
    DeviceId device = 0;
    std::string text; ///< UTF-8
};

struct MouseMoved {
    DeviceId device = 0;
    Vector2 position{0.f};
    Vector2 delta{0.f};
};

struct MouseButtonChanged {
    DeviceId device = 0;
    MouseButton button = MouseButton::Left;
    bool down = false;
    Vector2 position{0.f};
};

struct MouseWheelScrolled {
    DeviceId device = 0;
    Vector2 delta{0.f}; ///< Notches; y positive away from the user.
};

struct GamepadButtonChanged {
    DeviceId device = 0;
    GamepadButton button = GamepadButton::South;
    bool down = false;
};

struct GamepadAxisMoved {
    DeviceId device = 0;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0.f;
};

/// A finger touches the screen. `finger` is the platform's own number for it, unique among
/// the fingers down on that device; the input system gives each touch its own id.
struct FingerDown {
    DeviceId device = 0;
    std::int64_t finger = 0;
    Vector2 position{0.f};
};

struct FingerMoved {
    DeviceId device = 0;
    std::int64_t finger = 0;
    Vector2 position{0.f};
};

struct FingerUp {
    DeviceId device = 0;
    std::int64_t finger = 0;
    Vector2 position{0.f};
};

using DeviceEvent = std::variant<DeviceAdded, DeviceRemoved, KeyChanged, TextEntered, MouseMoved,
                                 MouseButtonChanged, MouseWheelScrolled, GamepadButtonChanged,
                                 GamepadAxisMoved, FingerDown, FingerMoved, FingerUp>;

} // namespace engine
