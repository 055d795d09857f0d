// The lock-on window: a weapon refreshes every target it aims at each frame,
// and a target counts as locked on until a little more than a physics step
// has passed without a refresh. Both read scaled game time, not the run clock.
#pragma once

#include <game/combat/damage/damage_interfaces.h>

namespace game::combat::LockOnAbleExtensions {

/// Seconds a target stays locked on after its last refresh: max(0.01, 1.5 physics steps).
float LockOnWindow() noexcept;
void RefreshLockOn(ILockOnAble& lockOn);
bool IsLockedOn(const ILockOnAble& lockOn);

} // namespace game::combat::LockOnAbleExtensions
