/*
 * Works from one stored moment, the last firing, compared with the current game time, so nothing
 * has to count down each frame. Fire arms the ready signal and TakeReady uses it up until the next
 * Fire.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <engine/core/time.h>
#include <game/combat/weapons/weapon_cooldown.h>
#include <game/model/settings/settings_data_handler.h>

namespace game::combat {

namespace {

float Now() {
    return engine::Time::GameTime();
}

} // namespace

bool WeaponCooldown::IsOnCooldown(float cooldown) const {
    // Ready at the exact end: fired at 10 with a cooldown of 2, it is over at 12.
    return Now() < _lastFireTime + cooldown;
}

float WeaponCooldown::Percent(float cooldown) const {
    if (cooldown <= 0.f) return 1.f;
    return std::clamp((Now() - _lastFireTime) / cooldown, 0.f, 1.f);
}

void WeaponCooldown::Fire() {
    _lastFireTime = Now();
    _wasOnCooldownLastFrame = true;
    _hasRaisedReadyEventSinceLastFire = false;
}

void WeaponCooldown::Reset(float cooldown) {
    const float now = Now();
    // A negative cooldown would put the last firing in the future.
    cooldown = std::max(cooldown, 0.f);
    _lastFireTime = now - cooldown;
    // (now - cooldown) + cooldown can round above now: step back until the cooldown is over.
    while (now < _lastFireTime + cooldown)
        _lastFireTime = std::nextafter(_lastFireTime, -std::numeric_limits<float>::infinity());
}

bool WeaponCooldown::TakeReady(bool ready) noexcept {
    // A weapon that has never fired also tells once, as the flag starts false.
    if (_hasRaisedReadyEventSinceLastFire || !ready) return false;
    _wasOnCooldownLastFrame = false;
    _hasRaisedReadyEventSinceLastFire = true;
    return true;
}

bool AutomaticAbilitiesEnabled() {
    const model::SettingsDataHandler* handler = model::SettingsDataHandler::Instance();
    if (!handler) return true;
    return (*handler->data)[model::SettingBool::AutomaticActiveAbilities];
}

} // namespace game::combat
