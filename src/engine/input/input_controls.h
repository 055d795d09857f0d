// The controls that action bindings name: keys, buttons, sticks, pointer
// positions. Content writes a control as "<device class>/<control>", e.g.
// "Keyboard/W", "Mouse/Left", "Gamepad/LeftStick", "Touchscreen/Position".
// Keys are physical positions named after the US layout ("Keyboard/Q" is the
// key left of W whatever the layout prints on it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DeviceClass : std::uint8_t { Keyboard, Mouse, Touchscreen, Gamepad };

enum class Key : std::uint8_t {
    None,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, LeftMeta, RightMeta, CapsLock,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Backquote, Comma, Period, Slash,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    NumpadEnter, NumpadPlus, NumpadMinus, NumpadMultiply, NumpadDivide, NumpadPeriod,
    PrintScreen, ScrollLock, Pause, ContextMenu,
    // clang-format on
    Count
};

enum class MouseButton : std::uint8_t { Left, Right, Middle, Back, Forward, Count };

enum class GamepadButton : std::uint8_t {
    South, ///< The bottom face button.
    East,
    West,
    North,
    Select,
    Home,
    Start,
    LeftStickPress,
    RightStickPress,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// The mouse's controls besides its buttons (which come first, by MouseButton).
enum class MouseControl : std::uint8_t {
    Position = static_cast<std::uint8_t>(MouseButton::Count),
    Delta,  ///< This frame's motion in pixels.
    Scroll, ///< This frame's wheel notches.
    Count
};

/// The gamepad's controls besides its buttons (which come first, by GamepadButton).
enum class GamepadControl : std::uint8_t {
    LeftTrigger = static_cast<std::uint8_t>(GamepadButton::Count),
    RightTrigger,
    LeftStick,
    RightStick,
    Dpad, ///< The four direction buttons as one vector.
    Count
};

enum class TouchscreenControl : std::uint8_t {
    Position, ///< Where the primary touch is, or was last.
    Press,    ///< 1 while any finger is down.
    Count
};

/// How a control reads and what counts as actuating it.
enum class ControlKind : std::uint8_t {
    Button,   ///< 0 to 1 in x (keys, buttons, triggers); actuated above 0.
    Stick,    ///< A 2D vector with a radial dead zone by default.
    Vector,   ///< A 2D vector without a dead zone (the direction pad).
    Position, ///< A 2D position in pixels; always actuated.
    Delta,    ///< A 2D amount of this frame; back to 0 in a frame without motion.
};

/// One control of one class of device; bindings match it on every device of that class.
struct InputControl {
    DeviceClass device = DeviceClass::Keyboard;
    std::uint8_t code = 0; ///< The Key, button or control enum value within its class.

    static InputControl Of(Key key) { return {DeviceClass::Keyboard, static_cast<std::uint8_t>(key)}; }
    static InputControl Of(MouseButton button) {
        return {DeviceClass::Mouse, static_cast<std::uint8_t>(button)};
    }
    static InputControl Of(MouseControl control) {
        return {DeviceClass::Mouse, static_cast<std::uint8_t>(control)};
    }
    static InputControl Of(GamepadButton button) {
        return {DeviceClass::Gamepad, static_cast<std::uint8_t>(button)};
    }
    static InputControl Of(GamepadControl control) {
        return {DeviceClass::Gamepad, static_cast<std::uint8_t>(control)};
    }
    static InputControl Of(TouchscreenControl control) {
        return {DeviceClass::Touchscreen, static_cast<std::uint8_t>(control)};
    }

    ControlKind Kind() const noexcept;
    /// "Keyboard/W", as content writes it.
    std::string Text() const;
    /// The control's own name within its class ("W", "Digit1", "LeftStick").
    std::string_view Name() const;
    /// The control that content names, or none for an unknown name.
    static std::optional<InputControl> Parse(std::string_view text);

    friend constexpr bool operator==(InputControl, InputControl) = default;
};

/// "Keyboard", "Gamepad" and so on.
std::string_view DeviceClassName(DeviceClass deviceClass) noexcept;
/// The key's content name ("W", "Space", "Digit1"); empty for None and out-of-range values.
std::string_view KeyName(Key key) noexcept;

} // namespace engine
