// ScreenReport: with SIMMERDEEP_REPORT_SCREENS set, the game tells on its standard output when
// the main menu is first up and answers input ("main menu ready"), and each time the pause menu
// opens ("paused") or closes ("resumed"), one line each, in the frame that drew it. Nothing
// else changes: it is how tools/check times a launch and finds a paused game without looking
// at the picture. Without the variable nothing runs.
#pragma once

namespace engine {
class World;
}

namespace game::flow::ScreenReport {

inline constexpr const char* VARIABLE = "SIMMERDEEP_REPORT_SCREENS";

/// Starts the report when the variable is set (to anything but an empty text).
void StartIfAsked(engine::World& world);

/// Starts the report; it belongs to the application and runs until the world ends.
void Start(engine::World& world);

} // namespace game::flow::ScreenReport
