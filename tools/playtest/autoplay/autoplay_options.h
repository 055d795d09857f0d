// What `playtest --autoplay` is asked to do: which device the bot plays with,
// what it plays for, how long it may try and where its pictures go.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace playtest::autoplay {

/// The device the bot plays with; it acts through nothing else.
enum class Device {
    Keyboard, ///< Keyboard and mouse: WASD walks, the mouse aims and clicks the menus' buttons.
    Gamepad,  ///< Sticks and buttons only.
    Touch,    ///< Fingers on the on-screen sticks and buttons, taps on the menus.
};

/// What counts as done.
enum class Goal {
    Room2,      ///< A run has reached its second room.
    Boss1,      ///< The first biome's boss was killed.
    FirstSale,  ///< The shop paid for a dish: the bot cooks and sells what its runs brought home.
    FirstSkill, ///< A skill was bought at the skill tree with what the runs brought home.
    Ending,     ///< The ending that follows the last biome's boss was shown.
};

struct AutoplayOptions {
    Device device = Device::Keyboard;
    Goal goal = Goal::Room2;
    double maxMinutes = 10.0;         ///< Game time the bot may take before it gives up.
    std::filesystem::path shots;      ///< Folder of its pictures; none when empty.
    double secondsBetweenShots = 5.0; ///< Game seconds between two pictures.
};

/// "keyboard", "gamepad" or "touch"; nullopt for anything else.
std::optional<Device> DeviceNamed(std::string_view name);
/// "room-2", "boss-1", "first-sale", "first-skill" or "ending"; nullopt for anything else.
std::optional<Goal> GoalNamed(std::string_view name);
std::string_view NameOf(Goal goal);

} // namespace playtest::autoplay
