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
    return std::nullopt;
}

std::string_view NameOf(Goal goal) {
    return goal == Goal::Room2 ? "room-2" : "boss-1";
}

} // namespace playtest::autoplay
