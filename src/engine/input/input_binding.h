// One binding of an action: a control, or a composite of several. Content
// writes a plain control as its text and anything more as a map:
//
//   bindings:
//     - Gamepad/LeftStick
//     - { control: Gamepad/RightStick, deadZone: [0.2, 0.9] }
//     - composite: KeysToVector2
//       parts: { up: Keyboard/W, down: Keyboard/S, left: Keyboard/A, right: Keyboard/D }
//
// A dead zone [min, max] maps an actuation up to min to 0, from max on to 1, and
// stretches what lies between, keeping the direction of vectors. Sticks have
// one of [0.125, 0.925] unless the binding gives its own; other controls have
// none unless given.
#pragma once

#include <optional>
#include <vector>

#include <engine/content/field_kind.h>
#include <engine/core/math_types.h>
#include <engine/input/input_composite.h>
#include <engine/input/input_controls.h>

namespace engine {

class InputDevice;

struct DeadZone {
    float min = 0.f;
    float max = 1.f;
    friend constexpr bool operator==(const DeadZone&, const DeadZone&) = default;
};

inline constexpr DeadZone DEFAULT_STICK_DEAD_ZONE{0.125f, 0.925f};

struct InputBinding {
    /// The control, or for a composite the first of its parts.
    InputControl control;
    /// None for a plain control. Composites belong to the input system and live as long as the world.
    const InputComposite* composite = nullptr;
    /// A composite's controls, in the order of its part names.
    std::vector<InputControl> parts;
    std::optional<DeadZone> deadZone;

    static InputBinding Of(InputControl control, std::optional<DeadZone> deadZone = std::nullopt) {
        return {control, nullptr, {}, deadZone};
    }
    /// Raises ArgumentError unless there is one control for each part, all of one device class.
    static InputBinding Composite(const InputComposite& composite, std::vector<InputControl> parts);

    /// The class of device that the binding reads.
    DeviceClass Class() const noexcept { return control.device; }
    /// True when the binding reads this control.
    bool Reads(InputControl other) const noexcept;

    struct Reading {
        Vector2 value{0.f};
        float magnitude = 0.f; ///< 0 at rest.
    };
    /// The binding's value on a device of its class, dead zone applied.
    Reading Evaluate(const InputDevice& device) const;
};

namespace detail {
std::optional<InputBinding> ReadInputBinding(const ContentNode& node, ReadContext& context);
}

template <>
struct FieldKind<InputBinding> : LeafKind<InputBinding> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context) {
        return LeafOf<InputBinding>(detail::ReadInputBinding(node, context));
    }
};

} // namespace engine
