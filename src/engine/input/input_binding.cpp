/*
 * Builds composite bindings and reads the value and magnitude of a binding from a device. A
 * composite passes its parts to its InputComposite; a plain control is read raw and then shaped by
 * its kind, through a dead zone where one applies.
 */
#include <cmath>

#include <glm/geometric.hpp>

#include <engine/core/errors.h>
#include <engine/input/input_binding.h>
#include <engine/input/input_device.h>

namespace engine {
namespace {

/// The actuation after the dead zone: 0 up to min, 1 from max on, stretched between.
float ApplyDeadZone(float actuation, DeadZone zone) {
    // The negated comparison also sends NaN to 0.
    if (!(actuation > zone.min)) return 0.f;
    if (actuation >= zone.max) return 1.f;
    // With the default stick zone, 0.525 becomes (0.525 - 0.125) / 0.8 = 0.5.
    return (actuation - zone.min) / (zone.max - zone.min);
}

// Radial scales the whole vector by its length and so keeps the direction. Otherwise only x
// counts: its size goes through the zone, its sign is put back and y becomes 0.
Vector2 ApplyDeadZone(Vector2 value, DeadZone zone, bool radial) {
    if (!radial) {
        const float magnitude = std::fabs(value.x);
        return {std::copysign(ApplyDeadZone(magnitude, zone), value.x), 0.f};
    }
    const float length = glm::length(value);
    // A zero length must not reach the division below.
    if (!(length > 0.f)) return Vector2(0.f);
    return value * (ApplyDeadZone(length, zone) / length);
}

} // namespace

InputBinding InputBinding::Composite(const InputComposite& composite, std::vector<InputControl> parts) {
    // The test for no parts also protects the calls to front() below.
    if (parts.empty() || parts.size() != composite.PartNames().size())
        throw ArgumentError("A composite binding needs one control for each of its parts.");
    for (const InputControl& part : parts) {
        if (part.device != parts.front().device)
            throw ArgumentError("The parts of a composite binding come from one class of device.");
    }
    InputBinding binding;
    // Class() reads this member, so it must be set for composites too.
    binding.control = parts.front();
    binding.composite = &composite;
    binding.parts = std::move(parts);
    return binding;
}

bool InputBinding::Reads(InputControl other) const noexcept {
    if (!composite) return control == other;
    for (const InputControl& part : parts) {
        if (part == other) return true;
    }
    return false;
}

InputBinding::Reading InputBinding::Evaluate(const InputDevice& device) const {
    if (composite) {
        const CompositeParts values(device, parts);
        return {composite->ReadValue(values), composite->Magnitude(values)};
    }
    const Vector2 raw = device.Read(control);
    switch (control.Kind()) {
    case ControlKind::Position:
        // A pointer is somewhere all the time: resting is not zero.
        return {raw, 1.f};
    case ControlKind::Stick: {
        const Vector2 value = ApplyDeadZone(raw, deadZone.value_or(DEFAULT_STICK_DEAD_ZONE), true);
        return {value, glm::length(value)};
    }
    case ControlKind::Vector:
    case ControlKind::Delta: {
        // With a zone the length ends at 1 at most; without one the raw value passes unscaled.
        const Vector2 value = deadZone ? ApplyDeadZone(raw, *deadZone, true) : raw;
        return {value, glm::length(value)};
    }
    case ControlKind::Button: {
        const Vector2 value = deadZone ? ApplyDeadZone(raw, *deadZone, false) : raw;
        return {value, std::fabs(value.x)};
    }
    }
    return {};
}

} // namespace engine
