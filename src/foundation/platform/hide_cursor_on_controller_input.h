// Shows the mouse cursor only while a mouse is the device in use, and hides it
// while a gamepad or a touch screen is. Keyboards never count.
//
// One pointer or gamepad is current; every other one is watched, and the first
// of them to give input becomes current. Devices are held by id: a device
// pulled out stops being watched, and when it was the current one the first
// listed pointer or gamepad takes its place (or none, leaving the cursor as it
// is). The device-change notice is heard while the component is enabled; the
// watches stand from its start until it is destroyed.
#pragma once

#include <vector>

#include <engine/input/input_system.h>
#include <engine/scene/component.h>

namespace foundation {

class HideCursorOnControllerInput final : public engine::Component {
public:
    /// The device regarded as in use; 0 when there is none.
    engine::DeviceId CurrentDevice() const noexcept { return _currentDevice; }
    bool IsWatching(engine::DeviceId device) const noexcept;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnDeviceChanged(const engine::DeviceNotice& notice);
    void OnDeviceStateChanged(engine::DeviceId device);
    /// The first listed pointer or gamepad, or 0.
    engine::DeviceId ChooseDevice() const;
    void MakeCurrent(engine::DeviceId device);
    void Added(engine::DeviceId device);
    void Watch(engine::DeviceId device);
    void Unwatch(engine::DeviceId device);

    engine::DeviceId _currentDevice = 0;
    std::vector<engine::DeviceId> _watched;
};

} // namespace foundation
