// ProjectileType: which weapon a projectile (or a hit) belongs to; it picks the
// damage, knockback and speed numbers of the weapon stats. The spinning staff
// is no projectile but deals its damage as QuarterSpatula.
#pragma once

#include <cstdint>

namespace game::combat {

enum class ProjectileType : std::int32_t {
    ThrowingKnife = 0, ///< The cone weapon's knives.
    RollingPin = 1,
    QuarterSpatula = 2,
    Hammer = 3,
};

} // namespace game::combat
