// The arithmetic that applies stat changes to a stat record, typed access to a
// field through a StatType, and the unlock tests.
//
// A stat that resolves to no field's position (a content error) never reaches
// the record: Add and Multiply log an error and change nothing, GetRef raises
// engine::ArgumentError. Integer arithmetic wraps in 32 bits; an unsigned field
// is changed through the same bits as a signed one.
#pragma once

#include <concepts>
#include <cstdint>

#include <game/model/stats/stat_delta.h>
#include <game/model/stats/stats.h>

namespace game::model {
class Recipe;
}

namespace game::model::StatsExtensions {

template <class T>
concept StatValue = std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t> || std::same_as<T, float>;

/// Scales a change by a level: a float amount by the level as a float, an
/// integer amount in wrapping 32-bit arithmetic. Level 0 gives a change of 0.
void Multiply(StatDelta& delta, std::uint8_t level);
/// Adds the change to the field it names.
void Add(Stats& stats, const StatDelta& delta);
/// Multiplies the field it names by the change.
void Multiply(Stats& stats, const StatDelta& delta);

namespace detail {
/// The field's address; raises engine::ArgumentError when the stat names no
/// field or a field of the other kind (float or integer).
void* FieldAddress(Stats& stats, const StatType& stat, bool asFloat);
} // namespace detail

/// The named field. T is float for a float field and either integer type for an
/// integer field (choose by the stat's IsFloat).
template <StatValue T>
T& GetRef(Stats& stats, const StatType& stat) {
    // A signed view of an unsigned field (and the reverse) is a defined access.
    return *static_cast<T*>(detail::FieldAddress(stats, stat, std::same_as<T, float>));
}

template <StatValue T>
const T& GetRefRO(const Stats& stats, const StatType& stat) {
    return GetRef<T>(const_cast<Stats&>(stats), stat);
}

inline bool IsRollingPinUnlocked(const Weapon& weapon) noexcept {
    return weapon.rollingPinUnlocked > 0;
}
inline bool IsStaffUnlocked(const Weapon& weapon) noexcept {
    return weapon.staffUnlocked > 0;
}
inline bool IsHammerUnlocked(const Weapon& weapon) noexcept {
    return weapon.hammerUnlocked > 0;
}
inline bool IsLightningUnlocked(const Weapon& weapon) noexcept {
    return weapon.lightningUnlocked > 0;
}
inline bool IsEnemyWaveSpawningUnlocked(const Level& level) noexcept {
    return level.enemyWaveSpawningUnlocked > 0;
}
inline bool IsGemChestUnlocked(const Player& player) noexcept {
    return player.gemChestUnlocked > 0;
}

/// The shortest seasoning: no seasoning time is below it.
inline constexpr float MINIMUM_SEASONING_TIME = 0.05f;

/// A recipe's seasoning time divided by the effective seasoning rate multiplier,
/// in seconds, and at least MINIMUM_SEASONING_TIME, which is also what a
/// multiplier that is not above 0 gives. The caller passes the effective
/// cooking group (the stat manager's): the model holds no stat manager, so it
/// cannot fetch the effective stats itself.
float GetEffectiveSeasoningTime(float seasoningTime, const Cooking& effective);
/// The same for the recipe's seasoning time.
float GetEffectiveSeasoningTime(const Recipe& recipe, const Cooking& effective);

} // namespace game::model::StatsExtensions
