/*
 * Looks up a projectile's numbers in the current weapon stats by its type, and names the damage
 * source of its hits.
 */
#include <game/combat/weapons/projectile.h>
#include <game/combat/weapons/projectile_extensions.h>

namespace game::combat::ProjectileExtensions {

// The stats are fetched at each call, so a stat change while the projectile flies counts from the
// next call on.
std::int32_t GetDamage(const Projectile& projectile) {
    return StatsExtensions::GetEffectiveDamage(Projectile::WeaponStats(), projectile.ProjectileType());
}

float GetKnockback(const Projectile& projectile) {
    return StatsExtensions::GetKnockback(Projectile::WeaponStats(), projectile.ProjectileType());
}

float GetSpeed(const Projectile& projectile) {
    return StatsExtensions::GetSpeed(Projectile::WeaponStats(), projectile.ProjectileType());
}

StatsExtensions::DamageRoll RollDamage(const Projectile& projectile) {
    return StatsExtensions::RollDamage(Projectile::WeaponStats(), projectile.ProjectileType());
}

WeaponDamageSource ToDamageSource(ProjectileType type) noexcept {
    switch (type) {
    case ProjectileType::RollingPin:
        return WeaponDamageSource::RollingPin;
    case ProjectileType::QuarterSpatula:
        return WeaponDamageSource::QuarterSpatula;
    case ProjectileType::Hammer:
        return WeaponDamageSource::Hammer;
    case ProjectileType::ThrowingKnife:
        break;
    }
    // ThrowingKnife leaves the switch by its break, and a value outside the enum matches no case;
    // both end here, so the result is a valid source for any input.
    return WeaponDamageSource::ThrowingKnife;
}

WeaponDamageSource GetDamageSource(const Projectile& projectile) noexcept {
    return ToDamageSource(projectile.ProjectileType());
}

} // namespace game::combat::ProjectileExtensions
