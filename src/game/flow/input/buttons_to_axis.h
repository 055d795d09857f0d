// ButtonsToAxis: a composite binding that turns two buttons into one axis: -1
// while only `negative` is held, +1 while only `positive` is, 0 (at rest) for
// neither or both. Steps through tabs.
//
//   - composite: ButtonsToAxis
//     parts: { negative: Gamepad/LeftShoulder, positive: Gamepad/RightShoulder }
#pragma once

#include <span>
#include <string_view>

#include <engine/input/input_composite.h>

namespace game::flow {

class ButtonsToAxis final : public engine::InputComposite {
public:
    static constexpr std::string_view NAME = "ButtonsToAxis";

    std::span<const std::string_view> PartNames() const override;
    engine::Vector2 ReadValue(const engine::CompositeParts& parts) const override;
};

} // namespace game::flow
