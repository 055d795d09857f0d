// InputSystem: the devices, their state and the enabled action maps of one
// world. Device events come in through Inject, from the platform's event pump
// or from tests and the playtest tool, and are applied in order at the next
// frame start, before anything else of the frame runs:
//
//   input.Inject(engine::KeyChanged{.device = 1, .key = engine::Key::W, .down = true});
//   world.Tick(1.0 / 60.0); // the key is down, "Move" has started and performed
//
// Devices are held by id: a device pulled out lets go of what it held, leaves
// the list, and its later events are ignored.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/input/device_event.h>
#include <engine/input/input_action_map.h>
#include <engine/input/input_composite.h>
#include <engine/input/input_device.h>
#include <engine/scene/world.h>

namespace engine {

enum class DeviceChange : std::uint8_t { Added, Removed };

struct DeviceNotice {
    DeviceId device = 0;
    DeviceClass deviceClass = DeviceClass::Keyboard;
    DeviceChange change = DeviceChange::Added;
};

/// A button went down: a key, a mouse or gamepad button, a trigger past half way, a finger.
struct ButtonPress {
    DeviceId device = 0;
    DeviceClass deviceClass = DeviceClass::Keyboard;
    InputControl control;
};

class InputSystem final : public WorldSystem {
public:
    InputSystem();
    ~InputSystem() override;

    /// The current world's input system; raises InvalidOperationError without a world.
    static InputSystem& Current();
    static InputSystem* TryCurrent() noexcept;

    /// Queues a device event, to be applied at the next frame start. Events injected while
    /// events are being applied are applied in the same frame, after the others.
    void Inject(DeviceEvent event);

    /// The listed devices in the order they were added. Spans and pointers into it hold
    /// until the list next changes.
    std::span<const InputDevice> Devices() const noexcept { return _devices; }
    const InputDevice* FindDevice(DeviceId id) const noexcept;
    /// The device of a class that was used (or added) last, or nullptr.
    const InputDevice* CurrentDevice(DeviceClass deviceClass) const noexcept;
    const InputDevice* CurrentGamepad() const noexcept { return CurrentDevice(DeviceClass::Gamepad); }
    /// The mouse or touch screen of the last pointer event (a mouse motion or button, a finger
    /// down, moved or up), or nullptr before any or once that device has left.
    const InputDevice* LastPointerDevice() const noexcept { return FindDevice(_lastPointer); }
    /// The device that gave input last (a key, a button, a stick or trigger past its dead zone, a
    /// pointer, a finger), or nullptr before any or once it has left. Being plugged in is no input.
    const InputDevice* LastActiveDevice() const noexcept { return FindDevice(_lastActive); }

    // The keyboard's key state, read directly (over every keyboard).
    bool IsKeyDown(Key key) const noexcept;
    bool WasKeyPressedThisFrame(Key key) const noexcept;
    bool WasKeyReleasedThisFrame(Key key) const noexcept;
    /// The current touch screen's touches; empty without one.
    std::span<const Touch> Touches() const noexcept;

    /// A device joined or left the list.
    Event<const DeviceNotice&> DeviceChanged;
    /// A device's input state changed (a key, a button, an axis, a pointer, a finger).
    Event<DeviceId> DeviceStateChanged;
    /// Any button of any device went down.
    Event<const ButtonPress&> AnyButtonPressed;
    /// Text typed on a keyboard (UTF-8).
    Event<std::string_view> TextInput;

    /// Adds a composite kind under a name; raises ArgumentError for a name given twice or a
    /// kind without parts. Register before the content that names it loads.
    void RegisterComposite(std::string name, std::unique_ptr<InputComposite> composite);
    const InputComposite* FindComposite(std::string_view name) const noexcept;

    void RunPhase(FramePhase phase) override;

private:
    friend class InputActionMap;

    void Register(InputActionMap& map);
    void Unregister(InputActionMap& map);

    void BeginFrame();
    void EndEvents();
    void Apply(const DeviceEvent& event);
    void Apply(const DeviceAdded& event);
    void Apply(const DeviceRemoved& event);
    void Apply(const KeyChanged& event);
    void Apply(const TextEntered& event);
    void Apply(const MouseMoved& event);
    void Apply(const MouseButtonChanged& event);
    void Apply(const MouseWheelScrolled& event);
    void Apply(const GamepadButtonChanged& event);
    void Apply(const GamepadAxisMoved& event);
    void Apply(const FingerDown& event);
    void Apply(const FingerMoved& event);
    void Apply(const FingerUp& event);

    /// The device for an event: a listed one of this class, or a new keyboard, mouse or touch
    /// screen; nullptr when the event must be ignored.
    InputDevice* DeviceFor(DeviceId id, DeviceClass deviceClass);
    InputDevice* Find(DeviceId id) noexcept;
    InputDevice& Add(DeviceId id, DeviceClass deviceClass, std::string name, GamepadFamily family);
    void MarkUsed(InputDevice& device) noexcept {
        device._lastUsed = ++_uses;
        _lastActive = device.Id();
    }
    void MarkPointed(const InputDevice& device) noexcept { _lastPointer = device.Id(); }
    /// Sets a button's bit; true when it changed.
    static bool SetButton(InputDevice& device, std::size_t code, bool down);
    /// Tells the enabled maps that a control of the device changed.
    void ControlChanged(DeviceId device, InputControl control);
    void Pressed(const InputDevice& device, InputControl control);
    void StateChanged(DeviceId device);
    void SetPrimaryTouch(InputDevice& device, const Touch* touch);

    std::vector<InputDevice> _devices;
    std::vector<DeviceEvent> _queue;
    std::vector<Ref<InputActionMap>> _maps;        ///< Enabled, in the order they were enabled.
    std::vector<Ref<InputActionMap>> _mapsToCheck; ///< Enabled since the last frame start.
    std::vector<Ref<InputActionMap>> _scratch;
    std::map<std::string, std::unique_ptr<InputComposite>, std::less<>> _composites;
    std::uint64_t _uses = 0;
    DeviceId _lastPointer = 0; ///< The device of the last pointer event, or 0.
    DeviceId _lastActive = 0;  ///< The device of the last input, or 0.
    std::int32_t _nextTouchId = 1;
    bool _applying = false;
};

} // namespace engine
