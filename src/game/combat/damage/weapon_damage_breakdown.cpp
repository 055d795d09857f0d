/*
 * Keeps one damage total per weapon and turns the totals into sorted table rows. FieldOf maps a
 * source to its total for both reading and adding, while TotalDamage and Add name the five fields
 * themselves. A new source therefore needs a field, a case in FieldOf and GetLabel, a place in
 * SOURCES, and a term in both sums.
 */
#include <algorithm>
#include <array>

#include <game/combat/damage/weapon_damage_breakdown.h>

namespace game::combat {

namespace {

// FillSortedRows makes its rows from this list, so a source left out of it would get no row.
constexpr std::array SOURCES{WeaponDamageSource::ThrowingKnife, WeaponDamageSource::RollingPin,
                             WeaponDamageSource::QuarterSpatula, WeaponDamageSource::Hammer,
                             WeaponDamageSource::Lightning};

float* FieldOf(WeaponDamageBreakdown& breakdown, WeaponDamageSource source) noexcept {
    switch (source) {
    case WeaponDamageSource::ThrowingKnife:
        return &breakdown.throwingKnifeDamage;
    case WeaponDamageSource::RollingPin:
        return &breakdown.rollingPinDamage;
    case WeaponDamageSource::QuarterSpatula:
        return &breakdown.quarterSpatulaDamage;
    case WeaponDamageSource::Hammer:
        return &breakdown.hammerDamage;
    case WeaponDamageSource::Lightning:
        return &breakdown.lightningDamage;
    }
    return nullptr;
}

} // namespace

float WeaponDamageBreakdown::TotalDamage() const noexcept {
    return throwingKnifeDamage + rollingPinDamage + quarterSpatulaDamage + hammerDamage + lightningDamage;
}

float WeaponDamageBreakdown::GetDamage(WeaponDamageSource source) const noexcept {
    // The cast lets this const reader share FieldOf; the pointer is only read through.
    const float* field = FieldOf(const_cast<WeaponDamageBreakdown&>(*this), source);
    return field ? *field : 0.f;
}

std::string WeaponDamageBreakdown::GetLabel(WeaponDamageSource source) {
    switch (source) {
    case WeaponDamageSource::ThrowingKnife:
        return "Throwing Knife";
    case WeaponDamageSource::RollingPin:
        return "Rolling Pin";
    case WeaponDamageSource::QuarterSpatula:
        return "Quarter Spatula";
    case WeaponDamageSource::Hammer:
        return "Hammer";
    case WeaponDamageSource::Lightning:
        return "Lightning";
    }
    return std::to_string(static_cast<std::int32_t>(source));
}

void WeaponDamageBreakdown::AddDamage(WeaponDamageSource source, float amount) noexcept {
    // The negated test also drops NaN, which would otherwise spoil the total for good.
    if (!(amount > 0.f)) return;
    if (float* field = FieldOf(*this, source)) *field += amount;
}

void WeaponDamageBreakdown::Add(const WeaponDamageBreakdown& other) noexcept {
    throwingKnifeDamage += other.throwingKnifeDamage;
    rollingPinDamage += other.rollingPinDamage;
    quarterSpatulaDamage += other.quarterSpatulaDamage;
    hammerDamage += other.hammerDamage;
    lightningDamage += other.lightningDamage;
}

void WeaponDamageBreakdown::FillSortedRows(std::vector<Row>& rows) const {
    rows.clear();
    const float total = TotalDamage();
    for (const WeaponDamageSource source : SOURCES)
        rows.push_back(CreateRow(source, GetDamage(source), total));
    // The sort is not stable, so equal damage needs the second key for a fixed order. Totals of
    // 30, 10, 0, 10, 0 give knife, pin, hammer, spatula, lightning, with shares 0.6, 0.2, 0.2, 0,
    // 0.
    std::ranges::sort(rows, [](const Row& a, const Row& b) {
        if (a.damage != b.damage) return a.damage > b.damage;
        return a.source < b.source;
    });
}

WeaponDamageBreakdown::Row WeaponDamageBreakdown::CreateRow(WeaponDamageSource source, float damage,
                                                            float total) noexcept {
    // Testing the total first avoids dividing by zero in an empty breakdown.
    const float share = total > 0.f ? std::clamp(damage / total, 0.f, 1.f) : 0.f;
    return Row(source, damage, share);
}

} // namespace game::combat
