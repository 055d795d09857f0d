/*
 * Translates SDL events one at a time into device events. BeginRound comes first in each round and
 * stores the display's size and scale, which Translate then uses for mouse and touch positions.
 * Pads enter the list on SDL's added event and leave it on the removed event, and button and axis
 * events count only for listed pads. Pads and touch screens draw their ids from one counter that
 * only grows, so an id is not given out again after its device is gone.
 */
#include <SDL2/SDL.h>

#include <engine/platform/display.h>
#include <engine/platform/sdl_device_events.h>
#include <engine/platform/sdl_input_mapping.h>

namespace engine::detail {
namespace {

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    case SDL_BUTTON_X1:
        return MouseButton::Back;
    case SDL_BUTTON_X2:
        return MouseButton::Forward;
    default:
        return std::nullopt;
    }
}

DeviceAdded Announcement(DeviceId id, SDL_GameController* controller) {
    // SDL may have no name for a controller and returns null then.
    const char* name = SDL_GameControllerName(controller);
    return {id, DeviceClass::Gamepad, name ? name : "Gamepad",
            GamepadFamilyFromControllerType(SDL_GameControllerGetType(controller))};
}

} // namespace

// Closes the pads still plugged in; RemovePad has closed the others. SDL's controller subsystem
// should still be running at this point.
SdlDeviceEvents::~SdlDeviceEvents() {
    for (const Pad& pad : _pads)
        SDL_GameControllerClose(pad.controller);
}

void SdlDeviceEvents::BeginRound(const Display* display) {
    _measured = display != nullptr;
    if (!display) return;
    const Vector2 window(display->WindowSize());
    _drawable = Vector2(display->DrawableSize());
    // Drawable pixels per window unit: a 1280x720 window with a 2560x1440 drawable gives 2. A
    // window without width or height gets 1, which avoids a division by zero.
    _scale = window.x > 0.f && window.y > 0.f ? _drawable / window : Vector2(1.f);
}

Vector2 SdlDeviceEvents::Pixels(float x, float y) const noexcept {
    // Window points, origin top left, to drawable pixels, origin bottom left.
    if (!_measured) return {x, y};
    // The extra 1 is there because mouse positions name whole pixels: at scale 1 and height 720, y
    // 0 becomes 719 and y 719 becomes 0.
    return {x * _scale.x, _drawable.y - 1.f - y * _scale.y};
}

Vector2 SdlDeviceEvents::TouchPixels(float x, float y) const noexcept {
    // SDL gives touches from 0 to 1 across the window.
    if (!_measured) return {x, y};
    // Touches are fractions of the window, not pixel indexes, so nothing is subtracted: (0.5,
    // 0.25) on a 1280x720 drawable becomes (640, 540).
    return {x * _drawable.x, (1.f - y) * _drawable.y};
}

std::vector<DeviceAdded> SdlDeviceEvents::OpenPads() const {
    std::vector<DeviceAdded> added;
    for (const Pad& pad : _pads)
        added.push_back(Announcement(pad.id, pad.controller));
    return added;
}

DeviceId SdlDeviceEvents::PadId(int instance) const noexcept {
    for (const Pad& pad : _pads) {
        if (pad.instance == instance) return pad.id;
    }
    // 0 stands for "no such pad"; it cannot clash with a real id, as the counter starts at 3,
    // after the keyboard and the mouse.
    return 0;
}

// Gives a touch screen its id at its first finger event and finds the same one afterwards. No
// DeviceAdded is sent for it.
DeviceId SdlDeviceEvents::TouchscreenId(std::int64_t touch) {
    for (const auto& [platform, id] : _touchscreens) {
        if (platform == touch) return id;
    }
    return _touchscreens.emplace_back(touch, _nextId++).second;
}

std::optional<DeviceEvent> SdlDeviceEvents::AddPad(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return std::nullopt;
    // The device index is valid only at the moment of adding and can shift as devices come and go.
    // SDL's later events name the pad by this instance id, so that is what gets stored.
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (PadId(instance) != 0) { // listed already: SDL may tell of a pad twice
        // SDL counts how often a controller is opened, so this gives back only the second opening
        // and the listed pad keeps working.
        SDL_GameControllerClose(controller);
        return std::nullopt;
    }
    const Pad& pad = _pads.emplace_back(Pad{instance, _nextId++, controller});
    return Announcement(pad.id, controller);
}

std::optional<DeviceEvent> SdlDeviceEvents::RemovePad(int instance) {
    for (auto pad = _pads.begin(); pad != _pads.end(); ++pad) {
        if (pad->instance != instance) continue;
        // Copied out first, because the erase below destroys the entry; the loop must also end
        // there, as its iterator is no longer valid.
        const DeviceId id = pad->id;
        SDL_GameControllerClose(pad->controller);
        _pads.erase(pad);
        return DeviceRemoved{id};
    }
    // Reached for a pad that was never listed, such as one that failed to open.
    return std::nullopt;
}

std::optional<DeviceEvent> SdlDeviceEvents::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const Key key = KeyFromScancode(event.key.keysym.scancode);
        // Stops keys without an engine name from reaching the world as Key::None.
        if (key == Key::None) return std::nullopt;
        return KeyChanged{KEYBOARD, key, event.type == SDL_KEYDOWN, event.key.repeat != 0};
    }
    case SDL_TEXTINPUT:
        return TextEntered{KEYBOARD, event.text.text};
    case SDL_MOUSEMOTION:
        // SDL also makes mouse events out of touches. The finger events below report those
        // already, so passing them on would count each touch twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        // The movement is a difference, so it is scaled and its y turned but not shifted by the
        // origin: (3, 4) at scale 2 becomes (6, -8).
        return MouseMoved{MOUSE,
                          Pixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                          Vector2(static_cast<float>(event.motion.xrel) * _scale.x,
                                  -static_cast<float>(event.motion.yrel) * _scale.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const std::optional<MouseButton> button = ButtonOf(event.button.button);
        if (event.button.which == SDL_TOUCH_MOUSEID || !button) return std::nullopt;
        return MouseButtonChanged{
            MOUSE, *button, event.type == SDL_MOUSEBUTTONDOWN,
            Pixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y))};
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        // With "natural" scrolling SDL may report the wheel reversed and marked as flipped; the
        // factor turns both axes back.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        return MouseWheelScrolled{MOUSE, Vector2(event.wheel.preciseX, event.wheel.preciseY) * flip};
    }
    case SDL_FINGERDOWN:
        return FingerDown{TouchscreenId(event.tfinger.touchId), event.tfinger.fingerId,
                          TouchPixels(event.tfinger.x, event.tfinger.y)};
    case SDL_FINGERMOTION:
        return FingerMoved{TouchscreenId(event.tfinger.touchId), event.tfinger.fingerId,
                           TouchPixels(event.tfinger.x, event.tfinger.y)};
    case SDL_FINGERUP:
        return FingerUp{TouchscreenId(event.tfinger.touchId), event.tfinger.fingerId,
                        TouchPixels(event.tfinger.x, event.tfinger.y)};
    case SDL_CONTROLLERDEVICEADDED:
        // Here which is a device index, while in the removed, button and axis events it is the
        // instance id. Mixing them up would pick the wrong pad.
        return AddPad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
        return RemovePad(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const DeviceId id = PadId(event.cbutton.which);
        const std::optional<GamepadButton> button = GamepadButtonFromSdl(event.cbutton.button);
        // Drops input from a pad that is not listed, for instance events still queued after its
        // removal.
        if (id == 0 || !button) return std::nullopt;
        return GamepadButtonChanged{id, *button, event.type == SDL_CONTROLLERBUTTONDOWN};
    }
    case SDL_CONTROLLERAXISMOTION: {
        const DeviceId id = PadId(event.caxis.which);
        const std::optional<GamepadAxis> axis = GamepadAxisFromSdl(event.caxis.axis);
        if (id == 0 || !axis) return std::nullopt;
        return GamepadAxisMoved{id, *axis, GamepadAxisValue(*axis, event.caxis.value)};
    }
    default:
        return std::nullopt;
    }
}

} // namespace engine::detail
