// How each device event changes the devices' state and what it tells the maps
// and listeners: first any button press, then the actions, then the state notice.
#include <cmath>

#include <engine/input/input_system.h>

namespace engine {
namespace {

float Clamped(float value, float low, float high) {
    // Without this test, fmin and fmax would skip the NaN and return a bound: fmin(1, NaN) is 1,
    // so a broken reading would look like full deflection.
    if (!(value == value)) return 0.f; // not a number
    return std::fmax(low, std::fmin(high, value));
}

bool IsDpad(GamepadButton button) {
    return button == GamepadButton::DpadUp || button == GamepadButton::DpadDown ||
           button == GamepadButton::DpadLeft || button == GamepadButton::DpadRight;
}

} // namespace

// The overload is picked by the type the variant holds, so each kind of event needs an Apply of
// its own.
void InputSystem::Apply(const DeviceEvent& event) {
    std::visit([this](const auto& alternative) { Apply(alternative); }, event);
}

// Growing the list may move every device, so a pointer or reference taken before this call must
// not be used after it.
InputDevice& InputSystem::Add(DeviceId id, DeviceClass deviceClass, std::string name, GamepadFamily family) {
    InputDevice& device = _devices.emplace_back(id, deviceClass, std::move(name), family);
    device._lastUsed = ++_uses; // the newest of its class, though it gave no input yet
    DeviceChanged.Raise(DeviceNotice{id, deviceClass, DeviceChange::Added});
    // A listener may not change the list (events wait in the queue), so the reference holds.
    return device;
}

InputDevice* InputSystem::DeviceFor(DeviceId id, DeviceClass deviceClass) {
    // Id 0 stands for "no device" in _lastPointer and _lastActive, so it can never be listed.
    if (id == 0) return nullptr;
    // An id already listed under another class makes the event void; the device is neither
    // converted nor duplicated.
    if (InputDevice* device = Find(id)) return device->Class() == deviceClass ? device : nullptr;
    if (deviceClass == DeviceClass::Gamepad) return nullptr; // pulled out, or never added
    // The Added notice goes out from here, so listeners hear of the device before the event that
    // revealed it.
    return &Add(id, deviceClass, std::string(DeviceClassName(deviceClass)), GamepadFamily::Generic);
}

// The false result for an unchanged button is what lets callers drop repeats. Pressed and released
// bits only accumulate until BeginFrame, so a quick tap leaves both set.
bool InputSystem::SetButton(InputDevice& device, std::size_t code, bool down) {
    if (code >= InputDevice::BUTTONS || device._down.test(code) == down) return false;
    device._down.set(code, down);
    (down ? device._pressed : device._released).set(code);
    return true;
}

void InputSystem::Pressed(const InputDevice& device, InputControl control) {
    AnyButtonPressed.Raise(ButtonPress{device.Id(), device.Class(), control});
}

void InputSystem::StateChanged(DeviceId device) {
    DeviceStateChanged.Raise(device);
}

void InputSystem::Apply(const DeviceAdded& event) {
    // A second announcement of a listed id changes nothing: the device keeps its name, family and
    // state.
    if (event.device == 0 || Find(event.device)) return;
    Add(event.device, event.deviceClass, event.name, event.family);
}

void InputSystem::Apply(const DeviceRemoved& event) {
    InputDevice* device = Find(event.device);
    if (!device) return;
    // Copied now because the notice below needs it after the device has been erased.
    const DeviceClass deviceClass = device->Class();
    // Everything it held lets go first, as if released.
    _scratch = _maps;
    for (const Ref<InputActionMap>& ref : _scratch) {
        InputActionMap* map = ref.TryGet();
        for (std::size_t i = 0; map && map->Enabled() && i < map->Actions().size(); ++i)
            map->Actions()[i]->OnDeviceRemoved(event.device);
    }
    // Erased only after the actions have let go, and before the notice, so its listeners no longer
    // find the device. Later devices shift down, which ends pointers to them.
    std::erase_if(_devices, [&](const InputDevice& listed) { return listed.Id() == event.device; });
    DeviceChanged.Raise(DeviceNotice{event.device, deviceClass, DeviceChange::Removed});
}

void InputSystem::Apply(const KeyChanged& event) {
    InputDevice* device = DeviceFor(event.device, DeviceClass::Keyboard);
    const auto code = static_cast<std::size_t>(event.key);
    // None has code 0 and would otherwise occupy a real bit, so it is refused along with values
    // past the last key.
    if (!device || event.key == Key::None || code >= static_cast<std::size_t>(Key::Count)) return;
    if (!SetButton(*device, code, event.down)) return; // a repeat, or a key already up
    // Marked before anyone is told, so a listener asking for the current or last active device
    // already gets this one.
    MarkUsed(*device);
    const InputControl control = InputControl::Of(event.key);
    if (event.down) Pressed(*device, control);
    ControlChanged(event.device, control);
    StateChanged(event.device);
}

void InputSystem::Apply(const TextEntered& event) {
    // Text from an unknown id also adds a keyboard, but typing alone does not mark it as used.
    if (!DeviceFor(event.device, DeviceClass::Keyboard)) return;
    TextInput.Raise(event.text);
}

void InputSystem::Apply(const MouseMoved& event) {
    InputDevice* device = DeviceFor(event.device, DeviceClass::Mouse);
    if (!device) return;
    MarkUsed(*device);
    MarkPointed(*device);
    // Compared before the position is overwritten.
    const bool moved = device->_position != event.position;
    device->_position = event.position;
    // The first motion of a frame replaces the old delta and later ones add to it: with (4, 0)
    // left over, events of (1, 0) and (2, 0) give (1, 0), then (3, 0).
    device->_delta = device->_movedThisFrame ? device->_delta + event.delta : event.delta;
    device->_movedThisFrame = true;
    if (moved) ControlChanged(event.device, InputControl::Of(MouseControl::Position));
    // Reported even when the position stayed the same, since the event may still carry motion.
    ControlChanged(event.device, InputControl::Of(MouseControl::Delta));
    StateChanged(event.device);
}

void InputSystem::Apply(const MouseButtonChanged& event) {
    InputDevice* device = DeviceFor(event.device, DeviceClass::Mouse);
    if (!device || event.button >= MouseButton::Count) return;
    // Unlike keys, a button event that changes nothing still counts as use.
    MarkUsed(*device);
    MarkPointed(*device);
    const bool moved = device->_position != event.position;
    // Stored before the button is announced, so a listener reacting to the press reads the place
    // where it happened. The maps likewise get the position ahead of the button.
    device->_position = event.position;
    const bool changed = SetButton(*device, static_cast<std::size_t>(event.button), event.down);
    if (changed && event.down) Pressed(*device, InputControl::Of(event.button));
    if (moved) ControlChanged(event.device, InputControl::Of(MouseControl::Position));
    if (changed) ControlChanged(event.device, InputControl::Of(event.button));
    if (moved || changed) StateChanged(event.device);
}

void InputSystem::Apply(const MouseWheelScrolled& event) {
    InputDevice* device = DeviceFor(event.device, DeviceClass::Mouse);
    if (!device) return;
    // The wheel makes the mouse the last active device but leaves the last pointer device alone.
    MarkUsed(*device);
    device->_scroll = device->_scrolledThisFrame ? device->_scroll + event.delta : event.delta;
    device->_scrolledThisFrame = true;
    ControlChanged(event.device, InputControl::Of(MouseControl::Scroll));
    StateChanged(event.device);
}

void InputSystem::Apply(const GamepadButtonChanged& event) {
    InputDevice* device = DeviceFor(event.device, DeviceClass::Gamepad);
    if (!device || event.button >= GamepadButton::Count) return;
    if (!SetButton(*device, static_cast<std::size_t>(event.button), event.down)) return;
    MarkUsed(*device);
    if (event.down) Pressed(*device, InputControl::Of(event.button));
    ControlChanged(event.device, InputControl::Of(event.button));
    // A direction button feeds two controls: bindings to the button itself and bindings to the
    // whole pad both need to hear of it.
    if (IsDpad(event.button)) ControlChanged(event.device, InputControl::Of(GamepadControl::Dpad));
    StateChanged(event.device);
}

void InputSystem::Apply(const GamepadAxisMoved& event) {
    InputDevice* device = DeviceFor(event.device, DeviceClass::Gamepad);
    if (!device || event.axis >= GamepadAxis::Count) return;
    const bool trigger = event.axis == GamepadAxis::LeftTrigger || event.axis == GamepadAxis::RightTrigger;
    float& axis = device->_axes[static_cast<std::size_t>(event.axis)];
    const float value = trigger ? Clamped(event.value, 0.f, 1.f) : Clamped(event.value, -1.f, 1.f);
    // Compared after clamping, so readings of 1.2 and then 1.5 are both 1 and the second is
    // dropped.
    if (axis == value) return;
    const float before = axis;
    // Stored and reported even inside the dead zone, so a stick coming back to rest still reaches
    // the actions.
    axis = value;
    // Resting noise does not make a pad the one in use.
    if (std::fabs(value) > (trigger ? 0.f : DEFAULT_STICK_DEAD_ZONE.min)) MarkUsed(*device);
    InputControl control;
    switch (event.axis) {
    // Either axis reports the whole stick, the control that bindings name; Read then supplies both
    // axes.
    case GamepadAxis::LeftX:
    case GamepadAxis::LeftY:
        control = InputControl::Of(GamepadControl::LeftStick);
        break;
    case GamepadAxis::RightX:
    case GamepadAxis::RightY:
        control = InputControl::Of(GamepadControl::RightStick);
        break;
    case GamepadAxis::LeftTrigger:
        control = InputControl::Of(GamepadControl::LeftTrigger);
        break;
    default:
        control = InputControl::Of(GamepadControl::RightTrigger);
        break;
    }
    // Only the upward crossing of one half counts as a press: 0.3 to 0.6 raises it, 0.6 to 0.9
    // does not, and the trigger must drop below 0.5 before it can press again.
    if (trigger && before < 0.5f && value >= 0.5f) Pressed(*device, control);
    ControlChanged(event.device, control);
    StateChanged(event.device);
}

} // namespace engine
