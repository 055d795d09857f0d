/*
 * Stamps a target with the game time and compares the stamp's age with a short window; an age
 * equal to the window is already unlocked.
 */
#include <algorithm>

#include <engine/core/time.h>
#include <game/combat/damage/lock_on_able_extensions.h>

namespace game::combat::LockOnAbleExtensions {

float LockOnWindow() noexcept {
    return std::max(0.01f, 1.5f * engine::Time::PHYSICS_STEP);
}

void RefreshLockOn(ILockOnAble& lockOn) {
    lockOn.SetLastLockOnTime(engine::Time::GameTime());
}

bool IsLockedOn(const ILockOnAble& lockOn) {
    return engine::Time::GameTime() - lockOn.LastLockOnTime() < LockOnWindow();
}

} // namespace game::combat::LockOnAbleExtensions
