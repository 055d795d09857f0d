// WeaponDamageTracker: adds up, during a run, the health each weapon actually
// took from its targets, for the end-of-run summary. Every weapon reports each
// hit right after it, with the target's health read just before; overkill,
// immunity and per-hit caps therefore count only what was removed.
//
// It keeps the running totals of the current run and a copy of those of the
// last finished run: a run start clears both, a run end copies the first into
// the second and leaves the running totals as they are until the next start.
// The latest tracker created is the Instance; reporting without one makes one.
#pragma once

#include <engine/scene/scene_singleton.h>
#include <game/combat/damage/weapon_damage_breakdown.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {

class IDamageable;

class WeaponDamageTracker final : public engine::SceneSingleton<WeaponDamageTracker> {
public:
    static void Describe(engine::Schema<WeaponDamageTracker>& /*schema*/) {}

    /// The scene's tracker, made on a new object when the scene has none.
    static WeaponDamageTracker& EnsureInstance();

    /// Records max(0, hpBefore - the target's health now) for the source; nothing without a target.
    static void RegisterAppliedDamage(WeaponDamageSource source, float hpBefore, const IDamageable* target);
    /// Adds a positive amount to the source's running total of the scene's tracker.
    static void RegisterDamage(WeaponDamageSource source, float amount);
    void RegisterDamageInternal(WeaponDamageSource source, float amount) noexcept {
        _currentRunBreakdown.AddDamage(source, amount);
    }

    WeaponDamageBreakdown CurrentRunBreakdown() const noexcept { return _currentRunBreakdown; }
    WeaponDamageBreakdown LastCompletedRunBreakdown() const noexcept { return _lastCompletedRunBreakdown; }
    /// A run has ended since the last run start.
    bool HasCompletedRun() const noexcept { return _hasCompletedRun; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRunStarted();
    void OnRunEnded();

    WeaponDamageBreakdown _currentRunBreakdown;
    WeaponDamageBreakdown _lastCompletedRunBreakdown;
    bool _hasCompletedRun = false;
};

} // namespace game::combat
