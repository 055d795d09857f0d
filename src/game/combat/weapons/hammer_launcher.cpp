/*
 * Adds physics-step time to a timer and compares it with an interval worked out afresh from the
 * weapon stats, then hands over to the subclass, which must restart the timer or be called again
 * on the next step.
 */
#include <limits>

#include <engine/core/time.h>
#include <game/combat/weapons/hammer_launcher.h>
#include <game/combat/weapons/projectile.h>

namespace game::combat {

float HammerLauncher::FireRate() const {
    return Projectile::WeaponStats().hammerFireRate;
}

bool HammerLauncher::IsUnlocked() const {
    return Projectile::WeaponStats().hammerUnlocked > 0;
}

float HammerLauncher::TotalTime() const {
    const float rate = FireRate();
    return rate > 0.f ? 1.f / rate : std::numeric_limits<float>::infinity();
}

void HammerLauncher::OnPhysicsStep() {
    // The negated comparison also treats a NaN rate as no rate.
    if (!IsUnlocked() || !(FireRate() > 0.f)) {
        _attackTimer = 0.f;
        return;
    }
    _attackTimer += engine::Time::DeltaTime();
    if (_attackTimer < TotalTime()) return;
    OnIntervalElapsed();
}

} // namespace game::combat
