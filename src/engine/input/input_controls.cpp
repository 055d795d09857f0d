/*
 * Translates controls between content text such as Gamepad/South and a device class with a code,
 * and sorts them into kinds. The position of a name in its table is the control's code, so the
 * same tables serve both directions: ControlName indexes them and CodeOf searches them. Reordering
 * a table without its enum would bind content to the wrong controls.
 */
#include <array>

#include <engine/input/input_controls.h>

namespace engine {
namespace {

// The keys' content names, by Key value, in the rows of the enum.
// clang-format off
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> KEY_NAMES = {
    "",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Enter", "Escape", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt", "LeftMeta", "RightMeta", "CapsLock",
    "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash", "Semicolon", "Quote", "Backquote", "Comma",
    "Period", "Slash",
    "Numpad0", "Numpad1", "Numpad2", "Numpad3", "Numpad4", "Numpad5", "Numpad6", "Numpad7", "Numpad8", "Numpad9",
    "NumpadEnter", "NumpadPlus", "NumpadMinus", "NumpadMultiply", "NumpadDivide", "NumpadPeriod",
    "PrintScreen", "ScrollLock", "Pause", "ContextMenu",
};
// clang-format on
static_assert(KEY_NAMES.back() == "ContextMenu", "One name for each key, in the enum's order");

// The names of each class's controls, by code.
constexpr std::array<std::string_view, static_cast<std::size_t>(MouseControl::Count)> MOUSE_NAMES = {
    "Left", "Right", "Middle", "Back", "Forward", "Position", "Delta", "Scroll"};

// The array is sized by Count, so a surplus name does not compile, while too few leave empty names
// at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(GamepadControl::Count)> GAMEPAD_NAMES = {
    "South",         "East",         "West",           "North",           "Select",
    "Home",          "Start",        "LeftStickPress", "RightStickPress", "LeftShoulder",
    "RightShoulder", "DpadUp",       "DpadDown",       "DpadLeft",        "DpadRight",
    "LeftTrigger",   "RightTrigger", "LeftStick",      "RightStick",      "Dpad"};

constexpr std::array<std::string_view, static_cast<std::size_t>(TouchscreenControl::Count)> TOUCH_NAMES = {
    "Position", "Press"};

// Indexed by the DeviceClass value. InputControl::Parse spells out the same four words, so a
// renamed class must change in both places.
constexpr std::array<std::string_view, 4> CLASS_NAMES = {"Keyboard", "Mouse", "Touchscreen", "Gamepad"};

// Gives an empty view for a code beyond its table instead of indexing past the end. The views
// point at string literals, so they stay valid for the whole run.
std::string_view ControlName(InputControl control) {
    const std::size_t code = control.code;
    switch (control.device) {
    case DeviceClass::Keyboard:
        return KeyName(static_cast<Key>(control.code));
    case DeviceClass::Mouse:
        return code < MOUSE_NAMES.size() ? MOUSE_NAMES[code] : std::string_view();
    case DeviceClass::Gamepad:
        return code < GAMEPAD_NAMES.size() ? GAMEPAD_NAMES[code] : std::string_view();
    case DeviceClass::Touchscreen:
        return code < TOUCH_NAMES.size() ? TOUCH_NAMES[code] : std::string_view();
    }
    // Reached only when the device matches none of the cases.
    return {};
}

// Returns the index of the first exact match, so East among the gamepad names gives 1. Codes are
// one byte wide, which limits a table to 256 names.
template <std::size_t N>
std::optional<std::uint8_t> CodeOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<std::uint8_t>(i);
    }
    return std::nullopt;
}

} // namespace

std::string_view DeviceClassName(DeviceClass deviceClass) noexcept {
    const auto index = static_cast<std::size_t>(deviceClass);
    return index < CLASS_NAMES.size() ? CLASS_NAMES[index] : std::string_view();
}

// The result is empty for value 0, whose table entry is blank, as well as for a value past the
// table.
std::string_view KeyName(Key key) noexcept {
    const auto index = static_cast<std::size_t>(key);
    return index < KEY_NAMES.size() ? KEY_NAMES[index] : std::string_view();
}

// The kind decides how InputBinding::Evaluate treats the control: whether a dead zone applies by
// default, and whether the value is measured by its length, by x alone, or as a constant 1 for
// positions.
ControlKind InputControl::Kind() const noexcept {
    switch (device) {
    case DeviceClass::Keyboard:
        return ControlKind::Button;
    case DeviceClass::Mouse:
        if (code == static_cast<std::uint8_t>(MouseControl::Position)) return ControlKind::Position;
        // Takes in every code from Delta up, which includes Scroll. A mouse control added after
        // Delta would become a Delta too, so new buttons belong before Position.
        if (code >= static_cast<std::uint8_t>(MouseControl::Delta)) return ControlKind::Delta;
        return ControlKind::Button;
    case DeviceClass::Gamepad:
        // The sticks are kept apart from the Dpad because only the Stick kind has a default dead
        // zone.
        if (code == static_cast<std::uint8_t>(GamepadControl::LeftStick) ||
            code == static_cast<std::uint8_t>(GamepadControl::RightStick))
            return ControlKind::Stick;
        if (code == static_cast<std::uint8_t>(GamepadControl::Dpad)) return ControlKind::Vector;
        // The triggers end up here as well, so they are read as buttons with their value in x.
        return ControlKind::Button;
    case DeviceClass::Touchscreen:
        return code == static_cast<std::uint8_t>(TouchscreenControl::Position) ? ControlKind::Position
                                                                               : ControlKind::Button;
    }
    return ControlKind::Button;
}

std::string_view InputControl::Name() const {
    return ControlName(*this);
}

// Writes the form that Parse reads, such as Keyboard/W. A control without a name gives only the
// class and the slash.
std::string InputControl::Text() const {
    std::string text(DeviceClassName(device));
    text += '/';
    text += ControlName(*this);
    return text;
}

// Splits the text at the first slash, picks the table by class and searches it for the name.
// Mouse/Scroll becomes the Mouse class with code 7. Matching is exact, so Mouse/scroll gives
// nothing.
std::optional<InputControl> InputControl::Parse(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view className = text.substr(0, slash);
    // A second slash stays in the name, so Keyboard/A/B looks for A/B and finds no key.
    const std::string_view name = text.substr(slash + 1);
    // Stays empty for an unknown class, so unknown classes and unknown names both end at the check
    // below.
    std::optional<std::uint8_t> code;
    DeviceClass deviceClass = DeviceClass::Keyboard;
    if (className == "Keyboard") {
        // The first key name is empty, so without this test the text Keyboard/ would match code 0.
        code = name.empty() ? std::nullopt : CodeOf(KEY_NAMES, name);
    } else if (className == "Mouse") {
        deviceClass = DeviceClass::Mouse;
        code = CodeOf(MOUSE_NAMES, name);
    } else if (className == "Gamepad") {
        deviceClass = DeviceClass::Gamepad;
        code = CodeOf(GAMEPAD_NAMES, name);
    } else if (className == "Touchscreen") {
        deviceClass = DeviceClass::Touchscreen;
        code = CodeOf(TOUCH_NAMES, name);
    }
    if (!code) return std::nullopt;
    return InputControl{deviceClass, *code};
}

} // namespace engine
