/*
 * Hands the role of current device from one input device to another and sets the cursor's
 * visibility at each handover. Device changes and device input arrive through two listeners, and
 * both can lead to MakeCurrent, the one method here that touches the cursor. It also puts the
 * device it replaces on the watch list, so that device can take the role back with its next input.
 */
#include <algorithm>

#include <engine/platform/cursor.h>
#include <foundation/platform/hide_cursor_on_controller_input.h>

namespace foundation {
namespace {

// Every class but Keyboard counts, including any added to the enum later.
bool Counts(engine::DeviceClass deviceClass) {
    return deviceClass != engine::DeviceClass::Keyboard;
}

} // namespace

bool HideCursorOnControllerInput::IsWatching(engine::DeviceId device) const noexcept {
    return std::ranges::find(_watched, device) != _watched.end();
}

void HideCursorOnControllerInput::OnEnable() {
    engine::InputSystem::Current().DeviceChanged.Add(this, &HideCursorOnControllerInput::OnDeviceChanged);
}

void HideCursorOnControllerInput::OnDisable() {
    engine::InputSystem::Current().DeviceChanged.Remove(this, &HideCursorOnControllerInput::OnDeviceChanged);
}

void HideCursorOnControllerInput::OnStart() {
    engine::InputSystem& input = engine::InputSystem::Current();
    // Subscribed before the early return below, so input is heard even when the first device
    // arrives after the start.
    input.DeviceStateChanged.Add(this, &HideCursorOnControllerInput::OnDeviceStateChanged);
    const engine::DeviceId first = ChooseDevice();
    if (first == 0) return;
    MakeCurrent(first);
    std::vector<engine::DeviceId> others;
    for (const engine::InputDevice& device : input.Devices()) {
        if (device.Id() != first && Counts(device.Class())) others.push_back(device.Id());
    }
    for (const engine::DeviceId other : others)
        Added(other);
}

void HideCursorOnControllerInput::OnDestroy() {
    // The watches go with the component.
    if (engine::InputSystem* input = engine::InputSystem::TryCurrent())
        input->DeviceStateChanged.Remove(this, &HideCursorOnControllerInput::OnDeviceStateChanged);
    _watched.clear();
}

void HideCursorOnControllerInput::OnDeviceChanged(const engine::DeviceNotice& notice) {
    if (!Counts(notice.deviceClass)) return;
    if (notice.change == engine::DeviceChange::Added) {
        Added(notice.device);
        return;
    }
    Unwatch(notice.device);
    if (notice.device != _currentDevice) return;
    // A device that is gone is never current: the next one takes over, or none does.
    _currentDevice = 0;
    // With the current id already 0, MakeCurrent does not try to watch the departed device; a
    // choice of 0 makes it return at once.
    MakeCurrent(ChooseDevice());
}

void HideCursorOnControllerInput::OnDeviceStateChanged(engine::DeviceId device) {
    if (device == _currentDevice) {
        // Added can watch the current device if a notice names it again; its next input drops that
        // entry.
        Unwatch(device);
    } else if (IsWatching(device)) {
        MakeCurrent(device);
    }
}

engine::DeviceId HideCursorOnControllerInput::ChooseDevice() const {
    for (const engine::InputDevice& device : engine::InputSystem::Current().Devices()) {
        if (Counts(device.Class())) return device.Id();
    }
    return 0;
}

void HideCursorOnControllerInput::MakeCurrent(engine::DeviceId device) {
    if (device == 0 || device == _currentDevice) return;
    const engine::InputDevice* found = engine::InputSystem::Current().FindDevice(device);
    if (!found) return;
    const bool isMouse = found->Class() == engine::DeviceClass::Mouse;
    // With mouse 3 current and gamepad 5 watched, input from 5 takes 5 off the list, puts 3 on it,
    // makes 5 current and hides the cursor.
    Unwatch(device);
    if (_currentDevice != 0) Watch(_currentDevice);
    _currentDevice = device;
    engine::Cursor::SetVisible(isMouse);
}

void HideCursorOnControllerInput::Added(engine::DeviceId device) {
    if (_currentDevice != 0) {
        Watch(device);
    } else {
        MakeCurrent(device);
    }
}

void HideCursorOnControllerInput::Watch(engine::DeviceId device) {
    // A device that has left the system is not watched.
    if (!engine::InputSystem::Current().FindDevice(device) || IsWatching(device)) return;
    _watched.push_back(device);
}

void HideCursorOnControllerInput::Unwatch(engine::DeviceId device) {
    std::erase(_watched, device);
}

} // namespace foundation
