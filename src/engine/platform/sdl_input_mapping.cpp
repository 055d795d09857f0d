/*
 * Pure lookups from SDL's input numbers to the engine's enums, with no state and no calls that
 * need SDL to be running. Runs of keys, gamepad buttons and axes are converted by arithmetic or a
 * plain cast, so they depend on the order of the engine's enumerators; the other keys and the
 * controller families are listed by name. Input without a counterpart yields Key::None, an empty
 * optional or GamepadFamily::Generic, and SdlDeviceEvents drops the first two.
 */
#include <algorithm>

#include <SDL2/SDL.h>

#include <engine/platform/sdl_input_mapping.h>

namespace engine::detail {

// Scancodes name places on the keyboard, not printed letters: Key::A is the key where a US layout
// has A, even if the user's layout puts Q there.
Key KeyFromScancode(int scancode) noexcept {
    // This and the three ranges below need the engine's keys to be consecutive and in SDL's order.
    // SDL_SCANCODE_C lies 2 after SDL_SCANCODE_A, so it becomes the key 2 after Key::A. A key
    // inserted into such a run of the enum would shift all those behind it.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + scancode - SDL_SCANCODE_A);
    // SDL puts 0 after 9, not before 1, on the main row and on the keypad alike, so both zeros are
    // handled in the switch.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + scancode - SDL_SCANCODE_1);
    // F13 and above are numbered apart from these in SDL and end as Key::None.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + scancode - SDL_SCANCODE_F1);
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Numpad1) + scancode - SDL_SCANCODE_KP_1);
    switch (scancode) {
    case SDL_SCANCODE_0:
        return Key::Digit0;
    case SDL_SCANCODE_KP_0:
        return Key::Numpad0;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
        return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
        return Key::Escape;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_DELETE:
        return Key::Delete;
    case SDL_SCANCODE_INSERT:
        return Key::Insert;
    case SDL_SCANCODE_HOME:
        return Key::Home;
    case SDL_SCANCODE_END:
        return Key::End;
    case SDL_SCANCODE_PAGEUP:
        return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
        return Key::PageDown;
    case SDL_SCANCODE_UP:
        return Key::UpArrow;
    case SDL_SCANCODE_DOWN:
        return Key::DownArrow;
    case SDL_SCANCODE_LEFT:
        return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return Key::RightArrow;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
        return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
        return Key::RightCtrl;
    case SDL_SCANCODE_LALT:
        return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
        return Key::RightAlt;
    // SDL's GUI keys are the Windows keys, or Command on a Mac.
    case SDL_SCANCODE_LGUI:
        return Key::LeftMeta;
    case SDL_SCANCODE_RGUI:
        return Key::RightMeta;
    case SDL_SCANCODE_CAPSLOCK:
        return Key::CapsLock;
    case SDL_SCANCODE_MINUS:
        return Key::Minus;
    case SDL_SCANCODE_EQUALS:
        return Key::Equals;
    case SDL_SCANCODE_LEFTBRACKET:
        return Key::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
        return Key::RightBracket;
    case SDL_SCANCODE_BACKSLASH:
        return Key::Backslash;
    case SDL_SCANCODE_SEMICOLON:
        return Key::Semicolon;
    case SDL_SCANCODE_APOSTROPHE:
        return Key::Quote;
    case SDL_SCANCODE_GRAVE:
        return Key::Backquote;
    case SDL_SCANCODE_COMMA:
        return Key::Comma;
    case SDL_SCANCODE_PERIOD:
        return Key::Period;
    case SDL_SCANCODE_SLASH:
        return Key::Slash;
    // The keypad's keys stay distinct from their twins on the main block, so code that wants any
    // Enter has to test both Key::Enter and Key::NumpadEnter.
    case SDL_SCANCODE_KP_ENTER:
        return Key::NumpadEnter;
    case SDL_SCANCODE_KP_PLUS:
        return Key::NumpadPlus;
    case SDL_SCANCODE_KP_MINUS:
        return Key::NumpadMinus;
    case SDL_SCANCODE_KP_MULTIPLY:
        return Key::NumpadMultiply;
    case SDL_SCANCODE_KP_DIVIDE:
        return Key::NumpadDivide;
    case SDL_SCANCODE_KP_PERIOD:
        return Key::NumpadPeriod;
    case SDL_SCANCODE_PRINTSCREEN:
        return Key::PrintScreen;
    case SDL_SCANCODE_SCROLLLOCK:
        return Key::ScrollLock;
    case SDL_SCANCODE_PAUSE:
        return Key::Pause;
    case SDL_SCANCODE_APPLICATION:
        return Key::ContextMenu;
    default:
        return Key::None;
    }
}

std::optional<GamepadButton> GamepadButtonFromSdl(int button) noexcept {
    // SDL's first fifteen buttons come in the engine's order; paddles and the rest are left out.
    if (button < 0 || button >= static_cast<int>(GamepadButton::Count)) return std::nullopt;
    // A bare cast: reordering GamepadButton, or adding an entry before its end, would silently
    // remap the pads. The range check also catches SDL's invalid button, -1.
    return static_cast<GamepadButton>(button);
}

// Works like the buttons: GamepadAxis must keep SDL's order, and SDL's invalid axis, -1, gives
// none.
std::optional<GamepadAxis> GamepadAxisFromSdl(int axis) noexcept {
    if (axis < 0 || axis >= static_cast<int>(GamepadAxis::Count)) return std::nullopt;
    return static_cast<GamepadAxis>(axis);
}

float GamepadAxisValue(GamepadAxis axis, int raw) noexcept {
    // SDL's raw range is lopsided, -32768 to 32767. Dividing by 32767 makes full positive travel
    // exactly 1, but -32768 comes out slightly below -1, which is why the results are clamped.
    const float value = static_cast<float>(raw) / static_cast<float>(SDL_JOYSTICK_AXIS_MAX);
    switch (axis) {
    case GamepadAxis::LeftTrigger:
    case GamepadAxis::RightTrigger:
        // SDL reports triggers from 0 upward, so a negative value carries no meaning and becomes
        // 0.
        return std::clamp(value, 0.f, 1.f);
    case GamepadAxis::LeftY:
    case GamepadAxis::RightY:
        // Negated before the clamp, so a stick pushed fully up, raw -32768, gives slightly more
        // than 1 and is cut to 1.
        return std::clamp(-value, -1.f, 1.f); // SDL's y grows downward
    default:
        return std::clamp(value, -1.f, 1.f);
    }
}

GamepadFamily GamepadFamilyFromControllerType(int type) noexcept {
    switch (type) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
        return GamepadFamily::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return GamepadFamily::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
        return GamepadFamily::Nintendo;
    // Takes in controllers SDL cannot identify as well as known types not listed above.
    default:
        return GamepadFamily::Generic;
    }
}

} // namespace engine::detail
