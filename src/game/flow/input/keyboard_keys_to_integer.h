// KeyboardKeysToInteger: a composite binding that turns ten keys into one
// integer, the index (0 to 9) of the first part held, in the part order key0
// to key9. It is at rest while none is held, so its action fires only while a
// key is down; at rest it reads 0, the same as key0.
//
//   - composite: KeyboardKeysToInteger
//     parts: { key0: Keyboard/Digit1, key1: Keyboard/Digit2, ..., key9: Keyboard/Digit0 }
//
// Its text for the player names the keys as they lie on the keyboard: key1 to
// key9, then key0, joined with "+" ("Digit2+Digit3+...+Digit1" for the binding
// above).
//
// The game registers it (RegisterInputComposites, input_types.h) before content
// loads, so that action assets can name it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include <engine/input/input_composite.h>

namespace game::flow {

class KeyboardKeysToInteger final : public engine::InputComposite {
public:
    static constexpr std::string_view NAME = "KeyboardKeysToInteger";

    std::span<const std::string_view> PartNames() const override;
    /// The first held part's index in x; 0 while none is held.
    engine::Vector2 ReadValue(const engine::CompositeParts& parts) const override;
    /// 1 while any part is held, else 0.
    float Magnitude(const engine::CompositeParts& parts) const override;

    /// The parts' names (given in the order key0 to key9) joined with "+", key1 to key9 and then
    /// key0; fewer parts give the ones there are, in that order.
    static std::string DisplayText(std::span<const engine::InputControl> parts);
};

} // namespace game::flow
