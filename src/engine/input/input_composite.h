// Composite bindings: one value made from several controls, such as a 2D
// vector from four keys. A composite kind names its parts; content binds each
// part to one control, all of one class of device:
//
//   - composite: KeysToVector2
//     parts: { up: Keyboard/W, down: Keyboard/S, left: Keyboard/A, right: Keyboard/D }
//
// The game adds its own kinds before content loads:
//
//   engine::InputSystem::Current().RegisterComposite("KeyboardKeysToInteger",
//                                                    std::make_unique<KeyboardKeysToInteger>());
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include <engine/core/math_types.h>
#include <engine/input/input_controls.h>

namespace engine {

class InputDevice;

/// The current values of a composite's parts on one device.
class CompositeParts {
public:
    CompositeParts(const InputDevice& device, std::span<const InputControl> controls) noexcept
        : _device(device)
        , _controls(controls) {}

    std::size_t Count() const noexcept { return _controls.size(); }
    /// A part as a button or axis: 0 to 1 for buttons.
    float Read(std::size_t part) const;
    Vector2 ReadVector(std::size_t part) const;
    /// A part read as a button held at least this far.
    bool IsPressed(std::size_t part, float pressPoint = 0.5f) const { return Read(part) >= pressPoint; }

private:
    const InputDevice& _device;
    std::span<const InputControl> _controls;
};

class InputComposite {
public:
    virtual ~InputComposite() = default;

    /// The names content gives the parts, in the order CompositeParts numbers them.
    virtual std::span<const std::string_view> PartNames() const = 0;
    /// The value: a vector in x and y, a button, axis or integer in x.
    virtual Vector2 ReadValue(const CompositeParts& parts) const = 0;
    /// How far the composite is actuated; 0 is at rest. By default the value's length.
    virtual float Magnitude(const CompositeParts& parts) const;
};

/// Up, down, left and right keys to a 2D vector of length 1 at most (diagonals are normalised).
class KeysToVector2 final : public InputComposite {
public:
    static constexpr std::string_view NAME = "KeysToVector2";

    std::span<const std::string_view> PartNames() const override;
    Vector2 ReadValue(const CompositeParts& parts) const override;
};

} // namespace engine
