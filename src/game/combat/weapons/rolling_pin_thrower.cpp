#include <algorithm>
#include <cmath>
#include <limits>

#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/scene/scene_object.h>
#include <game/combat/damage/safe_normalize.h>
#include <game/combat/player/player_stats.h>
#include <game/combat/weapons/rolling_pin_thrower.h>
#include <game/combat/weapons/spawn_projectile_on_fire.h>
#include <game/flow/input/input_listener.h>
#include <game/model/settings/settings_data_handler.h>
#include <game/ui/menus/pause_menu.h>

namespace game::combat {

namespace {

/// A direction this short or shorter throws nothing.
constexpr float NO_DIRECTION_SQUARED = 0.0001f;

float Now() {
    return engine::Time::GameTime();
}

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
    return Now() < _lastFireTime + Cooldown();
}

bool RollingPinThrower::IsReady() const {
    return IsUnlocked() && Cooldown() >= 0.f && !IsOnCooldown();
}

float RollingPinThrower::CooldownPercent() const {
    const float cooldown = Cooldown();
    if (cooldown <= 0.f) return 1.f;
    return std::clamp((Now() - _lastFireTime) / cooldown, 0.f, 1.f);
}

bool RollingPinThrower::AutomaticAbilitiesEnabled() {
    const model::SettingsDataHandler* handler = model::SettingsDataHandler::Instance();
    if (!handler) return true;
    return (*handler->data)[model::SettingBool::AutomaticActiveAbilities];
}

// --- Throwing ---

void RollingPinThrower::TryFire() {
    const engine::SceneObject* muzzle = _muzzle.TryGet();
    if (!muzzle) return;
    const engine::Vector3 right = muzzle->Transform().Right();
    TryFire(SafeNormalize({right.x, right.y}));
}

bool RollingPinThrower::TryFire(engine::Vector2 direction) {
    if (!IsUnlocked()) return false;
    if (Now() < _lastFireTime + Cooldown()) return false;
    if (Cooldown() < 0.f) return false;
    if (ui::PauseMenu::IsOpenNow()) return false;
    if (engine::Time::Scale() <= 0.f) return false;
    if (direction.x * direction.x + direction.y * direction.y <= NO_DIRECTION_SQUARED) return false;

    if (SpawnProjectileOnFire* spawner = _spawnProjectileOnFire.TryGet())
        spawner->FireProjectile(SafeNormalize(direction));
    _lastFireTime = Now();
    _wasOnCooldownLastFrame = true;
    _hasRaisedReadyEventSinceLastFire = false;
    _onRollingPinFired.Raise();
    _onCooldownPercentChanged.Raise(0.f);
    if (engine::FeedbackPlayer* feedback = _fireFeedback.TryGet()) feedback->Play();
    return true;
}

// --- The cooldown ---

void RollingPinThrower::ReduceCooldown(float amount) {
    _lastFireTime -= amount;
    _onCooldownPercentChanged.Raise(CooldownPercent());
    TryRaiseReadyEvent();
}

void RollingPinThrower::ResetCooldown() {
    const float cooldown = std::max(Cooldown(), 0.f);
    _lastFireTime = Now() - cooldown;
    // Rounding may leave the sum a hair above now; the pin must be ready all the same.
    while (Now() < _lastFireTime + cooldown)
        _lastFireTime = std::nextafter(_lastFireTime, -std::numeric_limits<float>::infinity());
    _onCooldownPercentChanged.Raise(CooldownPercent());
    TryRaiseReadyEvent();
}

void RollingPinThrower::TryRaiseReadyEvent() {
    if (_hasRaisedReadyEventSinceLastFire || !IsReady()) return;
    _wasOnCooldownLastFrame = false;
    _hasRaisedReadyEventSinceLastFire = true;
    _onRollingPinOffCooldown.Raise();
}

// --- Lifecycle ---

void RollingPinThrower::OnBeforeCreate() {
    SceneSingleton::OnBeforeCreate();
    _inputListener = flow::InputListener::Instance();
    if (!_spawnProjectileOnFire) _spawnProjectileOnFire = Object().GetComponent<SpawnProjectileOnFire>();
}

void RollingPinThrower::OnEnable() {
    if (flow::InputListener* input = _inputListener.TryGet())
        input->FireStarted.Add(this, static_cast<void (RollingPinThrower::*)()>(&RollingPinThrower::TryFire));
}

void RollingPinThrower::OnDisable() {
    if (flow::InputListener* input = _inputListener.TryGet())
        input->FireStarted.Remove(this,
                                  static_cast<void (RollingPinThrower::*)()>(&RollingPinThrower::TryFire));
}

void RollingPinThrower::OnUpdate() {
    if (_wasOnCooldownLastFrame) {
        _onCooldownPercentChanged.Raise(CooldownPercent());
        TryRaiseReadyEvent();
    }
    if (IsReady() && !_wasOnCooldownLastFrame && AutomaticAbilitiesEnabled()) TryFire();
}

} // namespace game::combat
