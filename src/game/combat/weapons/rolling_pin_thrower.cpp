/*
 * Turns the fire input, or readiness itself when automatic abilities are on, into one launch
 * through the spawner and a new cooldown. Both routes end in the TryFire that takes a direction,
 * which holds the conditions for a throw. Progress goes out on a throw, on a reduction or reset
 * and from the frame update, and the ready event passes through one helper that asks the cooldown
 * whether it is due.
 */
#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/scene/scene_object.h>
#include <game/combat/damage/safe_normalize.h>
#include <game/combat/player/player_stats.h>
#include <game/combat/weapons/rolling_pin_thrower.h>
#include <game/combat/weapons/spawn_projectile_on_fire.h>
#include <game/flow/input/input_listener.h>
#include <game/ui/menus/pause_menu.h>

namespace game::combat {

namespace {

/// A direction this short or shorter throws nothing.
constexpr float NO_DIRECTION_SQUARED = 0.0001f;

} // namespace

void RollingPinThrower::Describe(engine::Schema<RollingPinThrower>& schema) {
    schema.Field("_spawnProjectileOnFire", &RollingPinThrower::_spawnProjectileOnFire);
    schema.Field("_muzzle", &RollingPinThrower::_muzzle);
    schema.Field("_fireFeedback", &RollingPinThrower::_fireFeedback).Required();
}

// --- Readings ---

float RollingPinThrower::Cooldown() const {
    return CurrentStats().weapon.rollingPinCooldown;
}

bool RollingPinThrower::IsUnlocked() const {
    return CurrentStats().weapon.rollingPinUnlocked > 0;
}

bool RollingPinThrower::IsOnCooldown() const {
    return _cooldown.IsOnCooldown(Cooldown());
}

// A negative cooldown stat keeps the pin from being ready even when unlocked; zero passes this
// test.
bool RollingPinThrower::IsReady() const {
    return IsUnlocked() && Cooldown() >= 0.f && !IsOnCooldown();
}

float RollingPinThrower::CooldownPercent() const {
    return _cooldown.Percent(Cooldown());
}

// --- Throwing ---

void RollingPinThrower::TryFire() {
    const engine::SceneObject* muzzle = _muzzle.TryGet();
    if (!muzzle) return;
    const engine::Vector3 right = muzzle->Transform().Right();
    // Dropping z can shorten the axis, so it is normalised again: (0.6, 0, 0.8) becomes (1, 0).
    TryFire(SafeNormalize({right.x, right.y}));
}

bool RollingPinThrower::TryFire(engine::Vector2 direction) {
    if (!IsUnlocked()) return false;
    if (IsOnCooldown()) return false;
    if (Cooldown() < 0.f) return false;
    if (ui::PauseMenu::IsOpenNow()) return false;
    if (engine::Time::Scale() <= 0.f) return false;
    // The limit is on the squared length, so it stands for a length of 0.01: (0.005, 0) is
    // refused, (0.02, 0) throws.
    if (direction.x * direction.x + direction.y * direction.y <= NO_DIRECTION_SQUARED) return false;

    if (SpawnProjectileOnFire* spawner = _spawnProjectileOnFire.TryGet())
        spawner->FireProjectile(SafeNormalize(direction));
    // Started before the events below, so a listener that reads the cooldown sees this throw
    // already counted.
    _cooldown.Fire();
    _onRollingPinFired.Raise();
    _onCooldownPercentChanged.Raise(0.f);
    if (engine::FeedbackPlayer* feedback = _fireFeedback.TryGet()) feedback->Play();
    return true;
}

// --- The cooldown ---

void RollingPinThrower::ReduceCooldown(float amount) {
    // The reduction comes first, so that the percentage and the ready check both work from the
    // moved throw.
    _cooldown.Reduce(amount);
    _onCooldownPercentChanged.Raise(CooldownPercent());
    TryRaiseReadyEvent();
}

void RollingPinThrower::ResetCooldown() {
    _cooldown.Reset(Cooldown());
    _onCooldownPercentChanged.Raise(CooldownPercent());
    TryRaiseReadyEvent();
}

void RollingPinThrower::TryRaiseReadyEvent() {
    if (_cooldown.TakeReady(IsReady())) _onRollingPinOffCooldown.Raise();
}

// --- Lifecycle ---

void RollingPinThrower::OnBeforeCreate() {
    SceneSingleton::OnBeforeCreate();
    _inputListener = flow::InputListener::Instance();
    // An authored spawner wins; otherwise the one on the same object is used.
    if (!_spawnProjectileOnFire) _spawnProjectileOnFire = Object().GetComponent<SpawnProjectileOnFire>();
}

void RollingPinThrower::OnEnable() {
    // The cast picks the TryFire without arguments, as the bare name is ambiguous. OnDisable must
    // name the same overload for the removal to match.
    if (flow::InputListener* input = _inputListener.TryGet())
        input->FireStarted.Add(this, static_cast<void (RollingPinThrower::*)()>(&RollingPinThrower::TryFire));
}

void RollingPinThrower::OnDisable() {
    if (flow::InputListener* input = _inputListener.TryGet())
        input->FireStarted.Remove(this,
                                  static_cast<void (RollingPinThrower::*)()>(&RollingPinThrower::TryFire));
}

void RollingPinThrower::OnUpdate() {
    if (_cooldown.WasOnCooldownLastFrame()) {
        _onCooldownPercentChanged.Raise(CooldownPercent());
        TryRaiseReadyEvent();
    }
    // IsReady does not look at the pause menu or the time scale. TryFire does, so an automatic
    // throw refused while paused is simply tried again on a later frame.
    if (IsReady() && !_cooldown.WasOnCooldownLastFrame() && AutomaticAbilitiesEnabled()) TryFire();
}

} // namespace game::combat
