/*
 * Maps device and goal names to their enum values, and goals back to names, by exact,
 * case-sensitive comparison. GoalNamed and NameOf must use the same strings, so that a printed
 * goal can be given back as an option.
 */
#include <tools/playtest/autoplay/autoplay_options.h>

namespace playtest::autoplay {

std::optional<Device> DeviceNamed(std::string_view name) {
    if (name == "keyboard") return Device::Keyboard;
    if (name == "gamepad") return Device::Gamepad;
    if (name == "touch") return Device::Touch;
    return std::nullopt;
}

std::optional<Goal> GoalNamed(std::string_view name) {
    if (name == "room-2") return Goal::Room2;
    if (name == "boss-1") return Goal::Boss1;
    if (name == "first-sale") return Goal::FirstSale;
    if (name == "first-skill") return Goal::FirstSkill;
    if (name == "ending") return Goal::Ending;
    return std::nullopt;
}

std::string_view NameOf(Goal goal) {
    switch (goal) {
    case Goal::Room2:
        return "room-2";
    case Goal::Boss1:
        return "boss-1";
    case Goal::FirstSale:
        return "first-sale";
    case Goal::FirstSkill:
        return "first-skill";
    case Goal::Ending:
        return "ending";
    }
    // Only a value outside the enum gets here; without a default label, compilers can warn about a
    // goal left out of the switch.
    return "room-2";
}

} // namespace playtest::autoplay
