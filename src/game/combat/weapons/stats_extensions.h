// The combat formulas: every player weapon takes its numbers from the weapon
// stats through these, read afresh at every call, so skills and run buffs
// apply at once. A weapon type outside the four gives 0 for everything.
//
// One ordinary hit deals ceiling(type's damage multiplier x (baseDamage +
// golden-slime boost) x adrenaline factor), in single precision. Only knives
// can be critical: a critical hit deals ceiling(meleeCritDamageMultiplier x
// the ordinary damage). A critical roll succeeds when meleeCritChance is at
// least a uniform random value in [0, 1] (0 or less never, above 1 always).
#pragma once

#include <cstdint>

#include <game/combat/weapons/projectile_type.h>
#include <game/model/stats/stats.h>

namespace game::combat::StatsExtensions {

struct DamageRoll {
    DamageRoll() = default;
    DamageRoll(std::int32_t rollDamage, bool rollIsCritical) noexcept
        : damage(rollDamage)
        , isCritical(rollIsCritical) {}

    std::int32_t damage = 0; ///< Whole hit points.
    bool isCritical = false;

    friend bool operator==(const DamageRoll&, const DamageRoll&) = default;
};

float GetDamageMultiplier(const model::Weapon& weapon, ProjectileType type) noexcept;
/// The damage of one ordinary hit, never critical.
std::int32_t GetEffectiveDamage(const model::Weapon& weapon, ProjectileType type);
/// max(1, adrenalineBoostDamageMultiplier) while adrenaline is active, else 1.
float GetAdrenalineDamageMultiplier();
/// An ordinary hit with the knife's critical roll.
DamageRoll RollDamage(const model::Weapon& weapon, ProjectileType type);
/// A knife's hit forced to be critical; other types deal their ordinary damage, not critical.
DamageRoll RollCriticalDamage(const model::Weapon& weapon, ProjectileType type);
float GetKnockback(const model::Weapon& weapon, ProjectileType type) noexcept;
/// The launch speed: meleeAttackSpeed for knives, rollingPinProjectileSpeed for the pin, else 0.
float GetSpeed(const model::Weapon& weapon, ProjectileType type) noexcept;

} // namespace game::combat::StatsExtensions
