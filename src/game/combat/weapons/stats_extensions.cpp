/*
 * Works out damage, knockback and speed for a projectile type from the weapon stats. The damage
 * functions build on GetEffectiveDamage, which joins base damage, slime boost, type multiplier and
 * adrenaline; RollDamage and RollCriticalDamage add the critical step, which only ThrowingKnife
 * can get.
 */
#include <cmath>

#include <engine/core/numeric.h>
#include <engine/core/random.h>
#include <game/combat/buffs/golden_slime_boosts_manager.h>
#include <game/combat/weapons/adrenaline_factors.h>
#include <game/combat/weapons/stats_extensions.h>

namespace game::combat::StatsExtensions {

namespace {

/// The golden-slime damage boost, earned by picking up resource bags; 0 without its manager.
std::int32_t GoldenSlimeDamageBoost() noexcept {
    const GoldenSlimeBoostsManager* slime = GoldenSlimeBoostsManager::Instance();
    return slime ? slime->damageBoost() : 0;
}

std::int32_t Critical(const model::Weapon& weapon, std::int32_t damage) {
    return engine::SaturatingToInt(std::ceil(weapon.meleeCritDamageMultiplier * static_cast<float>(damage)));
}

bool RollsCritical(float chance) {
    // Zero needs its own exit, since the comparison below would accept it on a draw of exactly 0.
    // The negated form also turns NaN away.
    if (!(chance > 0.f)) return false;
    if (chance > 1.f) return true;
    return chance >= engine::Random::Value();
}

} // namespace

float GetDamageMultiplier(const model::Weapon& weapon, ProjectileType type) noexcept {
    switch (type) {
    case ProjectileType::ThrowingKnife:
        return weapon.meleeDamageMultiplier;
    case ProjectileType::RollingPin:
        return weapon.rollingPinDamageMultiplier;
    case ProjectileType::QuarterSpatula:
        return weapon.staffDamageMultiplier;
    case ProjectileType::Hammer:
        return weapon.hammerDamageMultiplier;
    }
    // Reached only by a value outside the enumerators; the factor 0 then brings the damage to 0.
    return 0.f;
}

std::int32_t GetEffectiveDamage(const model::Weapon& weapon, ProjectileType type) {
    // The boost is added before the multipliers, so they scale it too: (10 + 2) * 1.5 * 1.25 =
    // 22.5, rounded up to 23. An overflowing sum wraps around, while the final conversion
    // saturates.
    const std::int32_t sum = engine::WrappingAdd(weapon.baseDamage, GoldenSlimeDamageBoost());
    const float damage =
        GetDamageMultiplier(weapon, type) * static_cast<float>(sum) * GetAdrenalineDamageMultiplier();
    return engine::SaturatingToInt(std::ceil(damage));
}

float GetAdrenalineDamageMultiplier() {
    return AdrenalineFactors::DamageMultiplier();
}

DamageRoll RollDamage(const model::Weapon& weapon, ProjectileType type) {
    const std::int32_t damage = GetEffectiveDamage(weapon, type);
    // The type is tested first, so other types draw no random number.
    if (type != ProjectileType::ThrowingKnife || !RollsCritical(weapon.meleeCritChance))
        return DamageRoll(damage, false);
    return DamageRoll(Critical(weapon, damage), true);
}

// Skips the chance altogether: a ThrowingKnife is critical even at a chance of 0, while other
// types still get their plain damage.
DamageRoll RollCriticalDamage(const model::Weapon& weapon, ProjectileType type) {
    const std::int32_t damage = GetEffectiveDamage(weapon, type);
    if (type != ProjectileType::ThrowingKnife) return DamageRoll(damage, false);
    return DamageRoll(Critical(weapon, damage), true);
}

float GetKnockback(const model::Weapon& weapon, ProjectileType type) noexcept {
    switch (type) {
    case ProjectileType::ThrowingKnife:
        return weapon.meleeAttackKnockback;
    case ProjectileType::RollingPin:
        return weapon.rollingPinKnockback;
    case ProjectileType::QuarterSpatula:
        return weapon.staffKnockback;
    case ProjectileType::Hammer:
        return weapon.hammerKnockback;
    }
    return 0.f;
}

float GetSpeed(const model::Weapon& weapon, ProjectileType type) noexcept {
    switch (type) {
    case ProjectileType::ThrowingKnife:
        return weapon.meleeAttackSpeed;
    case ProjectileType::RollingPin:
        return weapon.rollingPinProjectileSpeed;
    case ProjectileType::QuarterSpatula:
    case ProjectileType::Hammer:
        return 0.f;
    }
    return 0.f;
}

} // namespace game::combat::StatsExtensions
