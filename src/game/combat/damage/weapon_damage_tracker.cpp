/*
 * Collects weapon damage for the current run in one scene-wide tracker. The static calls filter an
 * amount and pass it to the instance, which adds it to the running breakdown; the run manager's
 * start and end events, heard only while the tracker is enabled, clear or copy the totals.
 */
#include <algorithm>

#include <engine/scene/scene_object.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/combat/damage/weapon_damage_tracker.h>
#include <game/flow/run_manager.h>

namespace game::combat {

WeaponDamageTracker& WeaponDamageTracker::EnsureInstance() {
    if (WeaponDamageTracker* existing = Instance()) return *existing;
    return engine::SceneObject::Create("WeaponDamageTracker").AddComponent<WeaponDamageTracker>();
}

void WeaponDamageTracker::RegisterAppliedDamage(WeaponDamageSource source, float hpBefore,
                                                const IDamageable* target) {
    if (!target) return;
    // A hit of 10 on a target with 3 health left records 3; a target that ended with more health
    // than before records 0.
    RegisterDamage(source, std::max(0.f, hpBefore - target->CurrentHP()));
}

void WeaponDamageTracker::RegisterDamage(WeaponDamageSource source, float amount) {
    // Tested before EnsureInstance, so a hit that removed nothing does not create a tracker.
    if (!(amount > 0.f)) return;
    EnsureInstance().RegisterDamageInternal(source, amount);
}

void WeaponDamageTracker::OnEnable() {
    flow::RunManager::OnRunStarted.Add(this, &WeaponDamageTracker::OnRunStarted);
    flow::RunManager::OnRunEnded.Add(this, &WeaponDamageTracker::OnRunEnded);
}

void WeaponDamageTracker::OnDisable() {
    flow::RunManager::OnRunStarted.Remove(this, &WeaponDamageTracker::OnRunStarted);
    flow::RunManager::OnRunEnded.Remove(this, &WeaponDamageTracker::OnRunEnded);
}

void WeaponDamageTracker::OnRunStarted() {
    _currentRunBreakdown.Clear();
    _lastCompletedRunBreakdown.Clear();
    _hasCompletedRun = false;
}

void WeaponDamageTracker::OnRunEnded() {
    _lastCompletedRunBreakdown = _currentRunBreakdown;
    _hasCompletedRun = true;
}

} // namespace game::combat
