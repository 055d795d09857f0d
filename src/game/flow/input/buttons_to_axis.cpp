/*
 * Subtracts one button's state from the other's to give x, leaving y at zero.
 */
#include <array>

#include <game/flow/input/buttons_to_axis.h>

namespace game::flow {

namespace {

// The order matters: ReadValue reads part 0 as negative and part 1 as positive.
constexpr std::array<std::string_view, 2> AXIS_PARTS = {"negative", "positive"};

} // namespace

std::span<const std::string_view> ButtonsToAxis::PartNames() const {
    return AXIS_PARTS;
}

engine::Vector2 ButtonsToAxis::ReadValue(const engine::CompositeParts& parts) const {
    const float negative = parts.IsPressed(0) ? 1.f : 0.f;
    const float positive = parts.IsPressed(1) ? 1.f : 0.f;
    return {positive - negative, 0.f};
}

} // namespace game::flow
