/*
 * Writes fractions as percentages with at most two decimals. TryFormat picks the branch by the
 * type the value holds and appends to `output`, leaving it untouched when it returns false.
 */
#include <engine/text/localization.h>
#include <game/model/format/number_text.h>
#include <game/model/format/percentage_formatter.h>

namespace game::model {
namespace {

// The value is a fraction of one: 0.125 gives 12.5%.
std::string Percentage(float value, const engine::NumberCulture& culture) {
    return NumberText::UpToTwoDecimals(value * 100.f, culture) + "%";
}

} // namespace

void PercentageFormatter::Register(engine::Localization& localization) {
    localization.AddFormatter({DEFAULT_NAMES[0], DEFAULT_NAMES[1]}, std::make_shared<PercentageFormatter>());
}

bool PercentageFormatter::TryFormat(const engine::TextValue& value, const engine::NumberCulture& culture,
                                    std::string& output) const {
    if (const auto* number = std::get_if<float>(&value)) {
        output += Percentage(*number, culture);
    } else if (const auto* precise = std::get_if<double>(&value)) {
        // Stays in double, so the text is rounded from 15 significant digits instead of a float's
        // 7.
        output += NumberText::UpToTwoDecimals(*precise * 100.0, culture) + "%";
    } else if (const auto* whole = std::get_if<std::int32_t>(&value)) {
        // Whole numbers are fractions of one too: 1 gives 100%, not 1%.
        output += Percentage(static_cast<float>(*whole), culture);
    } else if (const auto* count = std::get_if<std::uint32_t>(&value)) {
        output += Percentage(static_cast<float>(*count), culture);
    } else {
        return false;
    }
    return true;
}

} // namespace game::model
