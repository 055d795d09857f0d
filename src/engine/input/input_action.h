// InputAction: one thing the player does (move, fire, point), bound to
// controls of any device. Listeners hear its phases:
//
//   Value        started and performed when a binding is first actuated, performed again on
//                every change, canceled when no binding is actuated any more. Of several
//                actuated bindings the one that changed last drives the value, so a resting
//                pointer or key does not mask a stick; when it comes to rest the strongest
//                of the others takes over.
//   Button       started and performed when a binding reaches the press point, canceled once
//                no binding holds it down (a binding lets go below 3/4 of the press point).
//   PassThrough  performed on every change of any binding, zero included, from whichever
//                device changed.
//
// Canceled always carries zero. Every phase names the device and control that caused it.
// Disabling the action's map cancels it where it is in progress; a device pulled out lets go
// of everything it held first.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <engine/core/engine_object.h>
#include <engine/core/event.h>
#include <engine/core/numeric.h>
#include <engine/input/device_event.h>
#include <engine/input/input_binding.h>

namespace engine {

class InputActionMap;
class InputDevice;

enum class InputActionType : std::uint8_t { Value, Button, PassThrough };
enum class InputActionPhase : std::uint8_t { Waiting, Started, Performed, Canceled };

class InputAction;

/// What an action's listeners are told, for the length of the call.
struct InputActionContext {
    const InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    Vector2 value{0.f};
    DeviceId device = 0;
    DeviceClass deviceClass = DeviceClass::Keyboard;
    InputControl control;

    float ReadFloat() const noexcept { return value.x; }
    Vector2 ReadVector2() const noexcept { return value; }
    /// Integers (from composites such as a number row) come in x.
    std::int32_t ReadInt() const noexcept { return SaturatingToInt(RoundHalfEven(value.x)); }
};

class InputAction final : public EngineObject {
public:
    /// Made by its map. `pressPoint` is the actuation at which a Button is pressed (0 to 1).
    InputAction(InputActionMap& map, std::string name, InputActionType type, float pressPoint,
                std::vector<InputBinding> bindings);
    ~InputAction() override;

    Event<const InputActionContext&> Started;
    Event<const InputActionContext&> Performed;
    Event<const InputActionContext&> Canceled;

    InputActionMap& Map() const noexcept { return _map; }
    InputActionType Type() const noexcept { return _type; }
    std::span<const InputBinding> Bindings() const noexcept { return _bindings; }

    /// Waiting, or the last phase raised while in progress.
    InputActionPhase Phase() const noexcept { return _phase; }
    bool IsInProgress() const noexcept { return _phase != InputActionPhase::Waiting; }
    /// The current value; zero while waiting.
    Vector2 ReadVector2() const noexcept { return _value; }
    float ReadFloat() const noexcept { return _value.x; }
    /// The device that drives the action now or drove it last; 0 before any.
    DeviceId ActiveDevice() const noexcept { return _device; }

private:
    friend class InputActionMap;
    friend class InputSystem;

    /// One binding on one device.
    struct Source {
        std::uint32_t binding = 0;
        DeviceId device = 0;
        InputControl control; ///< The control that changed last.
        Vector2 value{0.f};
        float magnitude = 0.f;
        std::uint64_t changedAt = 0; ///< Ordering of changes, for the strongest-then-latest rule.
    };

    void OnControlChanged(const InputDevice& device, InputControl control);
    /// Reads every binding on every device, as if each had just changed (a map's initial check).
    void ReadCurrentState(std::span<const InputDevice> devices);
    void OnDeviceRemoved(DeviceId device);
    /// Cancels what is in progress and forgets every source.
    void Reset();

    std::size_t SourceFor(std::uint32_t binding, DeviceId device);
    void Update(std::size_t source);
    void UpdateValue(std::size_t source);
    void UpdateButton(std::size_t source);
    /// The strongest actuated source other than `except`, or none; `threshold` is the least magnitude.
    std::ptrdiff_t Strongest(std::ptrdiff_t except, float threshold) const;
    void Drive(std::size_t source);
    /// Raises a phase; false when a listener disabled the map or reset the action meanwhile.
    bool Raise(InputActionPhase phase);
    void SetWaiting();

    InputActionMap& _map;
    InputActionType _type;
    float _pressPoint;
    std::vector<InputBinding> _bindings;
    std::vector<Source> _sources;
    InputActionPhase _phase = InputActionPhase::Waiting;
    std::ptrdiff_t _driving = -1; ///< The source behind the value, or -1.
    Vector2 _value{0.f};
    DeviceId _device = 0;
    DeviceClass _deviceClass = DeviceClass::Keyboard;
    InputControl _control;
    std::uint64_t _resets = 0;
    std::uint64_t _changes = 0;
};

} // namespace engine
