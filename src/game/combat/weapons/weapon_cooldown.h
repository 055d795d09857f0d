// WeaponCooldown: the cooldown of a weapon the cook fires by hand (the rolling
// pin, the spinning staff), counted on scaled game time from its last firing.
// The weapon reads its cooldown from the stats at every use and hands it in;
// the cooldown keeps when it fired and whether the weapon has told that it is
// ready again since, so that it tells so once a cooldown.
#pragma once

namespace game::combat {

class WeaponCooldown {
public:
    /// Less than `cooldown` seconds since the last firing.
    bool IsOnCooldown(float cooldown) const;
    /// 0 just fired, 1 cooldown over; 1 when the cooldown is 0 or less.
    float Percent(float cooldown) const;
    /// Fired now: on cooldown, and not yet told ready.
    void Fire();
    /// Moves the last firing back by `seconds`.
    void Reduce(float seconds) noexcept { _lastFireTime -= seconds; }
    /// Makes a cooldown of `cooldown` seconds over at once.
    void Reset(float cooldown);
    /// Fired and not yet told ready.
    bool WasOnCooldownLastFrame() const noexcept { return _wasOnCooldownLastFrame; }
    /// True once a cooldown: at the first call with the weapon `ready`, when it tells so.
    bool TakeReady(bool ready) noexcept;

private:
    float _lastFireTime = -999.f;
    bool _wasOnCooldownLastFrame = false;
    bool _hasRaisedReadyEventSinceLastFire = false;
};

/// The player's setting for automatic active abilities; true without settings.
bool AutomaticAbilitiesEnabled();

} // namespace game::combat
