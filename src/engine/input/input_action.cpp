/*
 * Turns changes of controls into an action's phases. Each binding on each device gets a source
 * with its last reading; a change updates the source, and the rule of the action's type then
 * decides whether it drives the action and what is raised. Listeners run inside these calls and
 * may disable the map or reset the action, which empties the sources. Code that continues after a
 * raise therefore first checks the reset count, the map or both.
 */
#include <algorithm>

#include <engine/input/input_action.h>
#include <engine/input/input_action_map.h>
#include <engine/input/input_device.h>

namespace engine {
namespace {
/// A held button lets go below this share of its press point, so a trigger resting near it does not chatter.
constexpr float RELEASE_SHARE = 0.75f;
} // namespace

InputAction::InputAction(InputActionMap& map, std::string name, InputActionType type, float pressPoint,
                         std::vector<InputBinding> bindings)
    : EngineObject(std::move(name))
    , _map(map)
    , _type(type)
    , _pressPoint(pressPoint)
    , _bindings(std::move(bindings)) {}

InputAction::~InputAction() = default;

void InputAction::OnControlChanged(const InputDevice& device, InputControl control) {
    for (std::uint32_t i = 0; i < _bindings.size(); ++i) {
        const InputBinding& binding = _bindings[i];
        if (binding.Class() != device.Class() || !binding.Reads(control)) continue;
        const InputBinding::Reading reading = binding.Evaluate(device);
        const std::size_t index = SourceFor(i, device.Id());
        Source& source = _sources[index];
        // An unchanged reading stops here, so even a PassThrough action hears only real changes.
        if (source.value == reading.value && source.magnitude == reading.magnitude) continue;
        source.control = control;
        source.value = reading.value;
        source.magnitude = reading.magnitude;
        source.changedAt = ++_changes;
        const std::uint64_t resets = _resets;
        Update(index);
        // After a reset, going on would create new sources for an action that has just been
        // cancelled.
        if (resets != _resets || !_map.Enabled()) return;
    }
}

void InputAction::ReadCurrentState(std::span<const InputDevice> devices) {
    // Only Value actions pick up what is already held; a button held down at this moment is no
    // press.
    if (_type != InputActionType::Value) return;
    for (const InputDevice& device : devices) {
        for (std::uint32_t i = 0; i < _bindings.size(); ++i) {
            if (_bindings[i].Class() != device.Class()) continue;
            const InputControl control = _bindings[i].control;
            OnControlChanged(device, control);
            if (!_map.Enabled()) return;
        }
    }
}

void InputAction::OnDeviceRemoved(DeviceId device) {
    // All of the device's sources let go together, then the action settles once: one at a time,
    // a source still held would briefly drive it.
    std::ptrdiff_t released = -1;
    for (std::size_t i = 0; i < _sources.size(); ++i) {
        Source& source = _sources[i];
        if (source.device != device || (source.magnitude == 0.f && source.value == Vector2(0.f))) continue;
        source.value = Vector2(0.f);
        source.magnitude = 0.f;
        source.changedAt = ++_changes;
        // The driving source is preferred because UpdateValue and UpdateButton ignore the release
        // of any other. If sources 0 and 2 let go and 2 drives, Update gets 2.
        if (released < 0 || static_cast<std::ptrdiff_t>(i) == _driving)
            released = static_cast<std::ptrdiff_t>(i);
    }
    if (released >= 0) {
        const std::uint64_t resets = _resets;
        Update(static_cast<std::size_t>(released));
        if (resets != _resets) return; // a listener disabled the map: nothing is left to release
    }
    // Erasing shifts the indexes, so the driving source is remembered by binding and device and
    // looked up again. If sources 0 and 1 go and 2 was driving, it is found at 0. If the driver
    // itself is erased, _driving stays -1.
    const bool driving = _driving >= 0;
    const Source kept = driving ? _sources[static_cast<std::size_t>(_driving)] : Source{};
    std::erase_if(_sources, [device](const Source& source) { return source.device == device; });
    _driving = -1;
    for (std::size_t i = 0; driving && i < _sources.size(); ++i) {
        if (_sources[i].binding == kept.binding && _sources[i].device == kept.device)
            _driving = static_cast<std::ptrdiff_t>(i);
    }
}

void InputAction::Reset() {
    const bool wasInProgress = IsInProgress();
    // Counted before listeners hear Canceled, so that calls further up the stack see the reset and
    // stop.
    ++_resets;
    _sources.clear();
    if (!wasInProgress) return;
    SetWaiting();
    Raise(InputActionPhase::Canceled);
}

std::size_t InputAction::SourceFor(std::uint32_t binding, DeviceId device) {
    for (std::size_t i = 0; i < _sources.size(); ++i) {
        if (_sources[i].binding == binding && _sources[i].device == device) return i;
    }
    Source source;
    source.binding = binding;
    source.device = device;
    _sources.push_back(source);
    // An index, not a reference, since a later push_back may move the sources.
    return _sources.size() - 1;
}

void InputAction::Update(std::size_t source) {
    switch (_type) {
    case InputActionType::Value:
        UpdateValue(source);
        break;
    case InputActionType::Button:
        UpdateButton(source);
        break;
    case InputActionType::PassThrough:
        // Whichever source changed takes over, even at zero; the phase only records whether it is
        // actuated, and Performed is raised in both cases.
        Drive(source);
        _phase = _sources[source].magnitude > 0.f ? InputActionPhase::Performed : InputActionPhase::Waiting;
        Raise(InputActionPhase::Performed);
        break;
    }
}

void InputAction::UpdateValue(std::size_t source) {
    const auto index = static_cast<std::ptrdiff_t>(source);
    if (_sources[source].magnitude > 0.f) {
        const Vector2 before = _value;
        const bool starting = !IsInProgress();
        Drive(source);
        if (starting) {
            _phase = InputActionPhase::Started;
            if (!Raise(InputActionPhase::Started)) return;
        } else if (_value == before) {
            // A second key giving the same value as the first takes over as driver without another
            // Performed.
            return;
        }
        _phase = InputActionPhase::Performed;
        Raise(InputActionPhase::Performed);
        return;
    }
    // A source that comes to rest without driving changes nothing for listeners.
    if (_driving != index) return;
    if (const std::ptrdiff_t other = Strongest(index, 0.f); other >= 0) {
        const Vector2 before = _value;
        Drive(static_cast<std::size_t>(other));
        if (_value != before) Raise(InputActionPhase::Performed);
        return;
    }
    // Driving the released source once more makes Canceled name the control that let go;
    // SetWaiting then zeroes the value.
    Drive(source);
    SetWaiting();
    Raise(InputActionPhase::Canceled);
}

void InputAction::UpdateButton(std::size_t source) {
    const auto index = static_cast<std::ptrdiff_t>(source);
    const float magnitude = _sources[source].magnitude;
    if (!IsInProgress()) {
        // The test against zero matters for a press point of 0, which a control at rest would
        // otherwise reach.
        if (magnitude <= 0.f || magnitude < _pressPoint) return;
        Drive(source);
        _phase = InputActionPhase::Started;
        if (!Raise(InputActionPhase::Started)) return;
        _phase = InputActionPhase::Performed;
        Raise(InputActionPhase::Performed);
        return;
    }
    // While the button is held, changes of other sources are only stored; they count once the
    // driver lets go.
    if (_driving != index) return;
    // With a press point of 0.5 the driver holds down to 0.375: 0.4 keeps the press, 0.3 gives it
    // up.
    if (magnitude > 0.f && magnitude >= _pressPoint * RELEASE_SHARE) {
        Drive(source);
        return;
    }
    // Taking over needs the full press point. At 0.5, another source at 0.6 keeps the button down
    // silently, while one at 0.4 does not and the press is cancelled.
    if (const std::ptrdiff_t other = Strongest(index, _pressPoint); other >= 0) {
        Drive(static_cast<std::size_t>(other));
        return;
    }
    Drive(source);
    SetWaiting();
    Raise(InputActionPhase::Canceled);
}

// Equal magnitudes go to the later change: for magnitudes 0.6, 1 and 1 changed at 9, 4 and 7, the
// result is index 2.
std::ptrdiff_t InputAction::Strongest(std::ptrdiff_t except, float threshold) const {
    std::ptrdiff_t best = -1;
    for (std::size_t i = 0; i < _sources.size(); ++i) {
        const Source& source = _sources[i];
        if (static_cast<std::ptrdiff_t>(i) == except || source.magnitude <= 0.f ||
            source.magnitude < threshold)
            continue;
        if (best < 0) {
            best = static_cast<std::ptrdiff_t>(i);
            continue;
        }
        const Source& current = _sources[static_cast<std::size_t>(best)];
        if (source.magnitude > current.magnitude ||
            (source.magnitude == current.magnitude && source.changedAt > current.changedAt))
            best = static_cast<std::ptrdiff_t>(i);
    }
    return best;
}

void InputAction::Drive(std::size_t source) {
    const Source& driving = _sources[source];
    _driving = static_cast<std::ptrdiff_t>(source);
    _value = driving.value;
    _device = driving.device;
    _deviceClass = _bindings[driving.binding].Class();
    _control = driving.control;
}

void InputAction::SetWaiting() {
    _phase = InputActionPhase::Waiting;
    // The device and control are kept, so Canceled can still name them and ActiveDevice still
    // answers.
    _driving = -1;
    _value = Vector2(0.f);
}

bool InputAction::Raise(InputActionPhase phase) {
    const InputActionContext context{
        .action = this,
        .phase = phase,
        .value = phase == InputActionPhase::Canceled ? Vector2(0.f) : _value,
        .device = _device,
        .deviceClass = _deviceClass,
        .control = _control,
    };
    // Comparing counts also catches a listener that resets the action and enables the map again
    // within the call, which Enabled() alone would miss.
    const std::uint64_t resets = _resets;
    switch (phase) {
    case InputActionPhase::Started:
        Started.Raise(context);
        break;
    case InputActionPhase::Performed:
        Performed.Raise(context);
        break;
    case InputActionPhase::Canceled:
        Canceled.Raise(context);
        break;
    case InputActionPhase::Waiting:
        break;
    }
    return resets == _resets && _map.Enabled();
}

} // namespace engine
