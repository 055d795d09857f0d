/*
 * Writes buff amounts as text and decides which of a reward's two amounts counts. Both jobs depend
 * on whether the buff's stat is a float or an integer: FormatAmount rounds for integer stats, and
 * the reward's methods pick the matching field. The Describe functions bind the authored field
 * names to the members.
 */
#include <cmath>
#include <cstdio>
#include <limits>

#include <engine/content/schema.h>
#include <engine/core/numeric.h>
#include <engine/render/field_kind_sprite.h>
#include <engine/text/number_culture.h>
#include <game/model/stats/run_buff_definition.h>
#include <game/model/stats/run_buff_reward.h>
#include <game/model/stats/stat_content.h>

namespace game::model {

namespace {

/// The magnitude's digits with `decimals` places (0 to 2), halves to even.
std::string Digits(float magnitude, int decimals) {
    // The largest float has 39 digits before the point; with the point, two decimals and the
    // terminator that makes 43 characters, so 64 is enough.
    char buffer[64];
    // printf rounds the binary value to nearest, ties to even; %.0f writes plain digits.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(magnitude));
    std::string digits(buffer);
    if (decimals > 0) {
        const std::size_t point = digits.find('.');
        // Only the first point is replaced, and the separator may be longer than one character.
        // With a comma, 1.25 becomes 1,25.
        if (point != std::string::npos)
            digits.replace(point, 1, engine::NumberCulture::Current().decimalSeparator);
    }
    return digits;
}

} // namespace

bool IsZeroAmount(float amount) noexcept {
    // A millionth of its own magnitude never exceeds the distance to zero, so only the
    // floor near zero decides.
    return std::fabs(amount) < std::numeric_limits<float>::denorm_min() * 8.f;
}

void RunBuffDefinition::Describe(engine::Schema<RunBuffDefinition>& schema) {
    schema.Field("_icon", &RunBuffDefinition::_icon);
    schema.Field("_tint", &RunBuffDefinition::_tint);
    schema.Field("_statType", &RunBuffDefinition::_statType).Required();
    schema.Field("_displayMode", &RunBuffDefinition::_displayMode);
    schema.Field("_alwaysShowSign", &RunBuffDefinition::_alwaysShowSign);
}

std::string RunBuffDefinition::FormatAmount(float amount) const {
    // Rounding comes before the display mode is applied: 2.5 on an integer stat becomes 2, and two
    // decimals with the sign flag then give "+2.00".
    if (!_statType.IsFloat()) amount = engine::RoundHalfEven(amount);

    const float magnitude = std::fabs(amount);
    std::string digits;
    switch (_displayMode) {
    case AmountDisplayMode::TwoDecimals:
        digits = Digits(magnitude, 2);
        break;
    case AmountDisplayMode::OneDecimal:
        digits = Digits(magnitude, 1);
        break;
    case AmountDisplayMode::WholeNumber:
        digits = Digits(engine::RoundHalfEven(magnitude), 0);
        break;
    }

    // Has to precede the negative test, so that a tiny negative amount that counts as zero gets no
    // minus when signs are optional.
    if (IsZeroAmount(amount) && !_alwaysShowSign) return digits;
    if (amount < 0.f) return "-" + digits;
    return _alwaysShowSign ? "+" + digits : digits;
}

float RunBuffReward::Amount() const {
    const RunBuffDefinition* buff = definition.TryGet();
    if (!buff) return 0.f;
    // With amountInt 5 and amountFloat 0.5, an integer stat yields 5 and a float stat 0.5.
    // Integers beyond 16777216 may lose their last digits in the conversion.
    return buff->StatType().IsFloat() ? amountFloat : static_cast<float>(amountInt);
}

bool RunBuffReward::HasNonZeroAmount() const {
    const RunBuffDefinition* buff = definition.TryGet();
    if (!buff) return false;
    // Tests the stored field directly, so the integer needs no tolerance.
    return buff->StatType().IsFloat() ? !IsZeroAmount(amountFloat) : amountInt != 0;
}

void RunBuffReward::Describe(engine::Schema<RunBuffReward>& schema) {
    schema.Field("definition", &RunBuffReward::definition);
    schema.Field("amountInt", &RunBuffReward::amountInt);
    schema.Field("amountFloat", &RunBuffReward::amountFloat);
}

void BuffDefinitions::Describe(engine::Schema<BuffDefinitions>& schema) {
    schema.Field("baseDamageBuffDefinition", &BuffDefinitions::baseDamageBuffDefinition);
}

} // namespace game::model
