#include <game/model/format/number_text.h>

namespace game::model::NumberText {
namespace {

std::string GroupedMagnitude(std::uint64_t magnitude, const engine::NumberCulture& culture) {
    const std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * culture.groupSeparator.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += culture.groupSeparator;
        out += digits[i];
    }
    return out;
}

} // namespace

std::string Grouped(std::uint64_t value, const engine::NumberCulture& culture) {
    return GroupedMagnitude(value, culture);
}

std::string Grouped(std::int64_t value, const engine::NumberCulture& culture) {
    if (value >= 0) return GroupedMagnitude(static_cast<std::uint64_t>(value), culture);
    // The magnitude of the lowest value does not fit a signed number.
    return "-" + GroupedMagnitude(0 - static_cast<std::uint64_t>(value), culture);
}

} // namespace game::model::NumberText
