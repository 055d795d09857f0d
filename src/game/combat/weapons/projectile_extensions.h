// A projectile's weapon numbers, from the current weapon stats and its type,
// and the damage source it reports its hits as.
#pragma once

#include <cstdint>

#include <game/combat/damage/weapon_damage_breakdown.h>
#include <game/combat/weapons/projectile_type.h>
#include <game/combat/weapons/stats_extensions.h>

namespace game::combat {
class Projectile;
}

namespace game::combat::ProjectileExtensions {

std::int32_t GetDamage(const Projectile& projectile);
float GetKnockback(const Projectile& projectile);
float GetSpeed(const Projectile& projectile);
StatsExtensions::DamageRoll RollDamage(const Projectile& projectile);
/// RollingPin, QuarterSpatula and Hammer report as themselves; every other value as ThrowingKnife.
WeaponDamageSource ToDamageSource(ProjectileType type) noexcept;
WeaponDamageSource GetDamageSource(const Projectile& projectile) noexcept;

} // namespace game::combat::ProjectileExtensions
