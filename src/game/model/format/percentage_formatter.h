// PercentageFormatter: the string tables' formatter that shows a fraction as a
// percentage, chosen by a text as "{value:percentage}" or "{value:percent}": the
// value times 100 with at most two decimals ("0.##") in the device's number
// culture, then "%". 0.125 shows as 12.5%, 1 as 100%.
//
// Floats are multiplied in single precision and doubles in double precision;
// 32-bit integers are taken as floats first. Other values (texts, 64-bit
// integers) are left to the default text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <engine/text/text_formatter.h>

namespace engine {
class Localization;
}

namespace game::model {

class PercentageFormatter final : public engine::TextFormatter {
public:
    /// The names by which a text chooses it.
    static constexpr std::array<std::string_view, 2> DEFAULT_NAMES{"percentage", "percent"};
    static constexpr std::string_view FLOAT_FORMAT = "0.##";

    /// Registers a formatter under both names; the game does so once at start-up.
    static void Register(engine::Localization& localization);

    bool TryFormat(const engine::TextValue& value, const engine::NumberCulture& culture,
                   std::string& output) const override;
};

} // namespace game::model
