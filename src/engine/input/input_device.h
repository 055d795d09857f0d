// One plugged-in device and its current state, as the input system keeps it
// from the device events. Pressed and released "this frame" mean since the
// input system's last frame start.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/input/device_event.h>
#include <engine/input/input_controls.h>

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// One finger on a touch screen. A touch that ended stays listed, as Ended, until the next frame.
struct Touch {
    std::int32_t touchId = 0; ///< 1 and up, never 0, never reused in a world.
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.f};
    Vector2 startPosition{0.f};
    Vector2 delta{0.f};      ///< Motion in this frame.
    std::int64_t finger = 0; ///< The platform's number for the finger.

    bool InProgress() const noexcept {
        return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
    }
};

class InputDevice {
public:
    InputDevice(DeviceId id, DeviceClass deviceClass, std::string name, GamepadFamily family);

    DeviceId Id() const noexcept { return _id; }
    DeviceClass Class() const noexcept { return _class; }
    const std::string& Name() const noexcept { return _name; }
    /// Gamepads only; Generic for other devices.
    GamepadFamily Family() const noexcept { return _family; }

    // Keyboards.
    bool IsKeyDown(Key key) const noexcept { return _down.test(static_cast<std::size_t>(key)); }
    bool WasKeyPressedThisFrame(Key key) const noexcept {
        return _pressed.test(static_cast<std::size_t>(key));
    }
    bool WasKeyReleasedThisFrame(Key key) const noexcept {
        return _released.test(static_cast<std::size_t>(key));
    }

    // Mice.
    Vector2 Position() const noexcept { return _position; }
    Vector2 Delta() const noexcept { return _delta; }
    Vector2 Scroll() const noexcept { return _scroll; }
    bool IsButtonDown(MouseButton button) const noexcept {
        return _down.test(static_cast<std::size_t>(button));
    }
    bool WasButtonPressedThisFrame(MouseButton button) const noexcept {
        return _pressed.test(static_cast<std::size_t>(button));
    }
    bool WasButtonReleasedThisFrame(MouseButton button) const noexcept {
        return _released.test(static_cast<std::size_t>(button));
    }

    // Gamepads.
    bool IsButtonDown(GamepadButton button) const noexcept {
        return _down.test(static_cast<std::size_t>(button));
    }
    bool WasButtonPressedThisFrame(GamepadButton button) const noexcept {
        return _pressed.test(static_cast<std::size_t>(button));
    }
    float Axis(GamepadAxis axis) const noexcept { return _axes[static_cast<std::size_t>(axis)]; }

    // Touch screens: the fingers in the order they touched.
    std::span<const Touch> Touches() const noexcept { return _touches; }

    /// The control's current value on this device: buttons and triggers in x, vectors in x and
    /// y. A control of another class reads 0.
    Vector2 Read(InputControl control) const noexcept;
    /// Whether the button control (a key, a mouse or pad button, the touch screen's Press) went
    /// down in this frame on this device; false for other kinds and for another class.
    bool WasPressedThisFrame(InputControl control) const noexcept {
        return control.device == _class && control.Kind() == ControlKind::Button && control.code < BUTTONS &&
               _pressed.test(control.code);
    }

private:
    friend class InputSystem;

    static constexpr std::size_t BUTTONS = 128; // the largest class: keys

    DeviceId _id;
    DeviceClass _class;
    std::string _name;
    GamepadFamily _family;
    std::bitset<BUTTONS> _down;
    std::bitset<BUTTONS> _pressed;
    std::bitset<BUTTONS> _released;
    Vector2 _position{0.f};
    Vector2 _delta{0.f};
    Vector2 _scroll{0.f};
    bool _movedThisFrame = false;    ///< Delta was written since the frame began.
    bool _scrolledThisFrame = false; ///< Scroll was written since the frame began.
    std::uint64_t _lastUsed = 0;     ///< When it was added or last gave input, for the current device.
    std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> _axes{};
    std::vector<Touch> _touches;
    std::int32_t _primaryTouch = 0; ///< The touch that Position and Press follow, or 0.
};

} // namespace engine
