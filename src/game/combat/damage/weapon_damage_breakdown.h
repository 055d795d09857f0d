// WeaponDamageBreakdown: the health each weapon took from its targets in one
// run, in five totals. A plain value, copied by value.
#pragma once

namespace game::combat {

struct WeaponDamageBreakdown {
    float throwingKnifeDamage = 0.f;
    float rollingPinDamage = 0.f;
    float quarterSpatulaDamage = 0.f;
    float hammerDamage = 0.f;
    float lightningDamage = 0.f;

    /// Adds each of the other's totals to its own.
    void Add(const WeaponDamageBreakdown& other) noexcept {
        throwingKnifeDamage += other.throwingKnifeDamage;
        rollingPinDamage += other.rollingPinDamage;
        quarterSpatulaDamage += other.quarterSpatulaDamage;
        hammerDamage += other.hammerDamage;
        lightningDamage += other.lightningDamage;
    }
};

} // namespace game::combat
