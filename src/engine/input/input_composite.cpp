/*
 * Reads the parts of a composite from a device by index, and makes a 2D vector from four direction
 * keys.
 */
#include <array>

#include <glm/geometric.hpp>

#include <engine/core/errors.h>
#include <engine/input/input_composite.h>
#include <engine/input/input_device.h>

namespace engine {

float CompositeParts::Read(std::size_t part) const {
    return ReadVector(part).x;
}

Vector2 CompositeParts::ReadVector(std::size_t part) const {
    if (part >= _controls.size()) throw IndexOutOfRangeError();
    return _device.Read(_controls[part]);
}

float InputComposite::Magnitude(const CompositeParts& parts) const {
    // Uses the kind's own ReadValue, so a kind overrides this only when its length is not its
    // actuation.
    return glm::length(ReadValue(parts));
}

namespace {
// ReadValue uses these positions as part indexes, so the order must not change alone.
constexpr std::array<std::string_view, 4> DIRECTION_PARTS = {"up", "down", "left", "right"};
}

std::span<const std::string_view> KeysToVector2::PartNames() const {
    return DIRECTION_PARTS;
}

Vector2 KeysToVector2::ReadValue(const CompositeParts& parts) const {
    const auto held = [&](std::size_t part) { return parts.IsPressed(part) ? 1.f : 0.f; };
    // Opposite keys cancel out. Up and right give (1, 1), which is scaled below to about (0.71,
    // 0.71).
    const Vector2 value(held(3) - held(2), held(0) - held(1));
    const float length = glm::length(value);
    return length > 1.f ? value / length : value;
}

} // namespace engine
