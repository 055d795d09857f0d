// WeaponDamageBreakdown: the health each weapon took from its targets in one
// run, in five totals. A plain value, copied by value. Displays read it as a
// table of rows (FillSortedRows): every source, the most damaging first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::combat {

/// Who dealt a hit. The first four share their values with the projectile types.
enum class WeaponDamageSource : std::int32_t {
    ThrowingKnife = 0,
    RollingPin = 1,
    QuarterSpatula = 2, ///< The spinning staff.
    Hammer = 3,
    Lightning = 4,
};

struct WeaponDamageBreakdown {
    /// One line of the table: a source, its damage and its share of the total, in [0, 1].
    struct Row {
        Row() = default;
        Row(WeaponDamageSource rowSource, float rowDamage, float rowShare) noexcept
            : source(rowSource)
            , damage(rowDamage)
            , share(rowShare) {}

        WeaponDamageSource source = WeaponDamageSource::ThrowingKnife;
        float damage = 0.f;
        float share = 0.f;
    };

    float throwingKnifeDamage = 0.f;
    float rollingPinDamage = 0.f;
    float quarterSpatulaDamage = 0.f;
    float hammerDamage = 0.f;
    float lightningDamage = 0.f;

    float TotalDamage() const noexcept;
    /// The source's total; 0 for a value outside the enumeration.
    float GetDamage(WeaponDamageSource source) const noexcept;
    /// The source's display name; a value outside the enumeration gives its number.
    static std::string GetLabel(WeaponDamageSource source);
    /// Nothing for an amount of 0 or less or a source outside the enumeration.
    void AddDamage(WeaponDamageSource source, float amount) noexcept;
    /// Adds each of the other's totals to its own.
    void Add(const WeaponDamageBreakdown& other) noexcept;
    void Clear() noexcept { *this = WeaponDamageBreakdown{}; }

    /// Replaces the rows with one per source, greater damage first and equal damage in the
    /// enumeration's order; all five rows, also those without damage.
    void FillSortedRows(std::vector<Row>& rows) const;
    /// share = damage / total clamped to [0, 1]; 0 when the total is 0 or less.
    static Row CreateRow(WeaponDamageSource source, float damage, float total) noexcept;
};

} // namespace game::combat
