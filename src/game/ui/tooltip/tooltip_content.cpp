/*
 * Builds tooltip text from a skill and its stat values, keeping nothing between calls.
 * AppendComparison splits on the stat's type, works out the value now and one level on, and hands
 * both to a helper for gains, percentages or plain numbers. The percentage helpers return false
 * when they append nothing, so that the caller can try the plain form, and every pair is written
 * by AppendPair. DescriptionValue shares the rounding but returns a number instead of text.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <engine/text/number_culture.h>
#include <game/model/format/number_text.h>
#include <game/model/stats/stats_extensions.h>
#include <game/ui/tooltip/tooltip_content.h>

namespace game::ui::TooltipContent {

namespace {

using model::NumberText::Grouped;
using model::NumberText::UpToTwoDecimals;

/// The unlock switches: a level turns something on, there is no number to compare.
constexpr std::array<std::string_view, 5> UNLOCK_STATS{
    "weapon.hammerUnlocked", "weapon.rollingPinUnlocked", "weapon.lightningUnlocked",
    "cooking.isSeasoningStationUnlocked", "level.enemyWaveSpawningUnlocked"};

// Very strict: against 0 the relative tolerance is a millionth of the value itself, so only the
// few tiniest floats pass. 0.0001 is not nearly zero and remains a divisor.
bool NearlyZero(float value) noexcept {
    return NearlyEqual(value, 0.f);
}

bool DescriptionIsFloat(const model::Skill& skill) {
    return skill.stat.statType.IsFloat();
}

float ReadFloat(const model::Stats& stats, const model::StatType& stat) {
    return model::StatsExtensions::GetRefRO<float>(stats, stat);
}

/// An integer field's value, read by its signedness.
std::int64_t ReadInteger(const model::Stats& stats, const model::StatType& stat) {
    const model::SupportedStatField* field = stat.ResolvedField();
    // A large unsigned value would turn negative if read as signed: 4000000000 would come out as
    // -294967296. An unresolved field is read as signed.
    if (field && field->fieldType == model::StatFieldType::UInt)
        return model::StatsExtensions::GetRefRO<std::uint32_t>(stats, stat);
    return model::StatsExtensions::GetRefRO<std::int32_t>(stats, stat);
}

/// The value one level more gives, in the field's own wrapping 32-bit arithmetic.
std::int64_t AddLevel(const model::Stats& stats, const model::StatType& stat, std::int32_t delta) {
    const model::SupportedStatField* field = stat.ResolvedField();
    // Added as unsigned, where wrapping is defined; a signed overflow would not be. A delta of -1
    // on 5 becomes 5 + 4294967295, which wraps to 4.
    const std::uint32_t bits =
        static_cast<std::uint32_t>(ReadInteger(stats, stat)) + static_cast<std::uint32_t>(delta);
    if (field && field->fieldType == model::StatFieldType::UInt) return bits;
    return static_cast<std::int32_t>(bits);
}

// Takes a fraction: 0.1499 is 29.98 steps, rounds to 30 and shows as 15%. Anything below 0 shows
// as 0%.
std::string Percent(float value) {
    return UpToTwoDecimals(std::max(0.f, RoundSkillPercentageValue(value) * 100.f),
                           engine::NumberCulture::Current()) +
           "%";
}

/// "before[ -> after]" of two texts.
void AppendPair(std::string& out, const std::string& before, const std::string& after, bool atMaxLevel) {
    out += before;
    if (atMaxLevel) return;
    out += TO;
    out += after;
}

/// Each value as its gain over `base` (the value itself over a base of 0); false when equal.
bool AppendPercentageGain(std::string& out, float before, float after, float base, bool atMaxLevel) {
    if (NearlyEqual(before, after)) return false;
    // With a base of 2, values of 2.5 and 3 read as 25% -> 50%. A base of 0 cannot divide, so
    // there 0.1 reads as 10%.
    const auto gain = [base](float value) { return NearlyZero(base) ? value : (value - base) / base; };
    AppendPair(out, Percent(gain(before)), Percent(gain(after)), atMaxLevel);
    return true;
}

/// Each value as the percentage it is.
bool AppendNormalizedPercentage(std::string& out, float before, float after, bool atMaxLevel) {
    if (NearlyEqual(before, after)) return false;
    AppendPair(out, Percent(before), Percent(after), atMaxLevel);
    return true;
}

bool AppendPercentComparison(std::string& out, const model::Skill& skill, float before, float after,
                             float base, bool atMaxLevel) {
    if (skill.showRealBasePercentageValueComparison)
        return AppendNormalizedPercentage(out, before, after, atMaxLevel);
    return AppendPercentageGain(out, before, after, base, atMaxLevel);
}

void AppendPlainFloat(std::string& out, float before, float after, bool percentScale, bool atMaxLevel) {
    if (NearlyEqual(before, after)) return;
    const auto text = [percentScale](float value) {
        if (percentScale) value = RoundSkillPercentageValue(value) * 100.f;
        return UpToTwoDecimals(value, engine::NumberCulture::Current()) + (percentScale ? "%" : "");
    };
    AppendPair(out, text(before), text(after), atMaxLevel);
}

void AppendPlainInteger(std::string& out, std::int64_t before, std::int64_t after, bool atMaxLevel) {
    if (before == after) return;
    const engine::NumberCulture& culture = engine::NumberCulture::Current();
    AppendPair(out, Grouped(before, culture), Grouped(after, culture), atMaxLevel);
}

} // namespace

// The tolerance grows with the larger value: at 100 it is 0.0001. The floor of a few tiny floats
// is needed for 0 against 0, where the relative part is 0 and the strict test below would fail.
// NaN equals nothing.
bool NearlyEqual(float a, float b) noexcept {
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.f);
    return std::fabs(b - a) < tolerance;
}

// Counts steps, rounds the count and scales back: 0.3333 is 66.66 steps, becomes 67 and gives
// 0.335.
float RoundSkillPercentageValue(float value) noexcept {
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(value / DESCRIPTION_PERCENT_ROUNDING_STEP) * DESCRIPTION_PERCENT_ROUNDING_STEP;
}

std::string Title(const model::Skill& skill, std::uint8_t level) {
    std::string title = skill.name.Resolve();
    // `level` is a one-byte integer: to_string prints it as a number, where appending it directly
    // would add a character. Level 2 of 5 gives " (2/5)".
    if (skill.Levels() > 1)
        title += " (" + std::to_string(level) + "/" + std::to_string(skill.Levels()) + ")";
    return title;
}

// The result is a fraction, not yet times 100. A float change of 0.5 on a base of 2 gives 0.25, or
// 0.5 when the skill compares real percentages or there is no base.
std::optional<float> DescriptionValue(const model::Skill& skill, const model::Stats* base) {
    const model::StatType& stat = skill.stat.statType;
    if (!stat.IsValid()) return std::nullopt;
    float value = 0.f;
    if (DescriptionIsFloat(skill)) {
        const float delta = skill.stat.StatFloat();
        value = delta;
        if (!skill.showRealBasePercentageValueComparison && base) {
            const float baseValue = ReadFloat(*base, stat);
            if (!NearlyZero(baseValue)) value = delta / baseValue;
        }
    } else {
        if (!base) return std::nullopt;
        const float delta = static_cast<float>(skill.stat.statInt);
        const float baseValue = static_cast<float>(ReadInteger(*base, stat));
        // A change of 5 on 20 gives 0.25; on a base of 0 the change itself is returned.
        value = baseValue != 0.f ? delta / baseValue : delta;
    }
    return RoundSkillPercentageValue(value);
}

bool HidesComparison(const model::Skill& skill) {
    if (skill.hideStatValueComparisonInTooltip) return true;
    const std::string& path = skill.stat.statType.FieldName();
    return std::ranges::find(UNLOCK_STATS, std::string_view(path)) != UNLOCK_STATS.end();
}

void AppendComparison(std::string& out, const model::Skill& skill, const model::Stats& current,
                      const model::Stats& base, bool descriptionHasPercent, bool atMaxLevel) {
    const model::StatType& stat = skill.stat.statType;
    if (!stat.IsValid()) return;
    if (DescriptionIsFloat(skill)) {
        const float before = ReadFloat(current, stat);
        const float after = before + skill.stat.StatFloat();
        const float baseValue = ReadFloat(base, stat);
        // For movement speed a % in the description does not select percentages; only
        // showStatValueComparisonAsPercentage does.
        const bool normalizedDisplay = stat.FieldName() == MOVEMENT_SPEED_STAT_FIELD_NAME;
        if (descriptionHasPercent && !normalizedDisplay) {
            if (!AppendPercentComparison(out, skill, before, after, baseValue, atMaxLevel))
                AppendPlainFloat(out, before, after, true, atMaxLevel);
        } else if (skill.showStatValueComparisonAsPercentage) {
            if (!AppendPercentComparison(out, skill, before, after, baseValue, atMaxLevel))
                AppendPlainFloat(out, before, after, false, atMaxLevel);
        } else {
            AppendPlainFloat(out, before, after, false, atMaxLevel);
        }
        return;
    }
    const std::int64_t before = ReadInteger(current, stat);
    const std::int64_t after = AddLevel(current, stat, skill.stat.statInt);
    // The gain is compared as floats and can miss a small step: 10000000 and 10000001 count as
    // equal, so AppendPercentageGain returns false and the exact integer form below shows them.
    if (skill.showStatValueComparisonAsPercentage &&
        AppendPercentageGain(out, static_cast<float>(before), static_cast<float>(after),
                             static_cast<float>(ReadInteger(base, stat)), atMaxLevel))
        return;
    AppendPlainInteger(out, before, after, atMaxLevel);
}

} // namespace game::ui::TooltipContent
