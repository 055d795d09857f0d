// TooltipContent: the texts of a skill's tooltip, worked out from the skill,
// its level and the stats, with no scene: the title with the level, the
// effect size that a percentage description shows, and the comparison of the
// stat before and after one more level.
//
// Percentages are rounded to the nearest DESCRIPTION_PERCENT_ROUNDING_STEP
// (halves to even) before they are shown, so that float noise never reads as
// 14.99%. Two floats count as equal when they differ by less than a millionth
// of the larger one (or a few of the smallest floats near 0).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <game/model/progression/skill.h>
#include <game/model/stats/stats.h>

namespace game::ui::TooltipContent {

inline constexpr std::string_view INT_FORMAT = "N0";
inline constexpr std::string_view FLOAT_FORMAT = "0.##";
inline constexpr std::string_view TO = " -> ";
/// Shown as its own value, never as a gain over its base.
inline constexpr std::string_view MOVEMENT_SPEED_STAT_FIELD_NAME = "player.movementSpeed";
inline constexpr std::string_view DESCRIPTION_VALUE_VARIABLE_NAME = "value";
inline constexpr float DESCRIPTION_PERCENT_ROUNDING_STEP = 0.005f;

bool NearlyEqual(float a, float b) noexcept;
/// The nearest multiple of DESCRIPTION_PERCENT_ROUNDING_STEP, halves to even.
float RoundSkillPercentageValue(float value) noexcept;

/// The skill's name; with more than one level followed by " (level/levels)".
std::string Title(const model::Skill& skill, std::uint8_t level);

/// The value a description with "%" shows for one level: the change, as a share of the stat's
/// base value unless the skill compares real percentages; none for an integer stat without base
/// stats. `base` is null without a stat manager.
std::optional<float> DescriptionValue(const model::Skill& skill, const model::Stats* base);

/// Unlock stats and skills that ask for it show no comparison.
bool HidesComparison(const model::Skill& skill);

/// Appends "before -> after" for the stat in the effective stats and one level more (only
/// "before" at the last level); nothing when one more level changes nothing that shows.
void AppendComparison(std::string& out, const model::Skill& skill, const model::Stats& current,
                      const model::Stats& base, bool descriptionHasPercent, bool atMaxLevel);

} // namespace game::ui::TooltipContent
