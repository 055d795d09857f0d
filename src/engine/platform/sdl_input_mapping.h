// How SDL's keys, gamepad buttons, axes and controller types map onto the
// engine's. Inside the platform layer only.
#pragma once

#include <optional>

#include <engine/input/device_event.h>

namespace engine::detail {

/// Key::None for a scancode the engine does not name.
Key KeyFromScancode(int scancode) noexcept;
std::optional<GamepadButton> GamepadButtonFromSdl(int button) noexcept;
std::optional<GamepadAxis> GamepadAxisFromSdl(int axis) noexcept;
/// From SDL's raw axis: sticks -1 to 1 with y up, triggers 0 to 1.
float GamepadAxisValue(GamepadAxis axis, int raw) noexcept;
GamepadFamily GamepadFamilyFromControllerType(int type) noexcept;

} // namespace engine::detail
