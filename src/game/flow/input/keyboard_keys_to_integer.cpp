/*
 * Scans the parts in order for the first one held: ReadValue returns its index, and Magnitude
 * tells whether there is one.
 */
#include <array>

#include <game/flow/input/keyboard_keys_to_integer.h>

namespace game::flow {

namespace {

constexpr std::array<std::string_view, 10> KEY_PARTS = {"key0", "key1", "key2", "key3", "key4",
                                                        "key5", "key6", "key7", "key8", "key9"};

} // namespace

std::span<const std::string_view> KeyboardKeysToInteger::PartNames() const {
    return KEY_PARTS;
}

engine::Vector2 KeyboardKeysToInteger::ReadValue(const engine::CompositeParts& parts) const {
    // With parts 3 and 7 held, the loop stops at 3 and gives (3, 0).
    for (std::size_t part = 0; part < parts.Count(); ++part) {
        if (parts.IsPressed(part)) return {static_cast<float>(part), 0.f};
    }
    return engine::Vector2(0.f);
}

float KeyboardKeysToInteger::Magnitude(const engine::CompositeParts& parts) const {
    for (std::size_t part = 0; part < parts.Count(); ++part) {
        if (parts.IsPressed(part)) return 1.f;
    }
    return 0.f;
}

std::string KeyboardKeysToInteger::DisplayText(std::span<const engine::InputControl> parts) {
    std::string text;
    // Counting from 1 and wrapping by the modulo puts part 0 last: three parts give 1, 2, 0. With
    // no parts the loop never runs, so nothing is divided by zero.
    for (std::size_t i = 1; i <= parts.size(); ++i) {
        if (!text.empty()) text += '+';
        text += parts[i % parts.size()].Name();
    }
    return text;
}

} // namespace game::flow
