/*
 * Keeps the invariant and the current number culture and writes whole numbers with a culture's
 * separators. Current and SetCurrent share the one holder in CurrentCulture; both Grouped
 * overloads end in GroupedMagnitude.
 */
#include <cstdint>

#include <engine/core/static_state.h>
#include <game/model/format/number_culture.h>

namespace game::model {
namespace {

// A static inside a function is built on first use, so the holder exists even for a caller that
// runs during static initialisation.
engine::Static<NumberCulture>& CurrentCulture() {
    static engine::Static<NumberCulture> culture;
    return culture;
}

std::string GroupedMagnitude(std::uint64_t magnitude, const NumberCulture& culture) {
    const std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * culture.groupSeparator.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three: for 1234567 before i
        // = 1 and i = 4. Without i > 0, 123456 would start with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += culture.groupSeparator;
        out += digits[i];
    }
    return out;
}

} // namespace

const NumberCulture& NumberCulture::Invariant() noexcept {
    static const NumberCulture invariant;
    return invariant;
}

const NumberCulture& NumberCulture::Current() noexcept {
    return CurrentCulture().Get();
}

void NumberCulture::SetCurrent(NumberCulture culture) {
    CurrentCulture().Set(std::move(culture));
}

std::string NumberText::Grouped(std::uint64_t value, const NumberCulture& culture) {
    return GroupedMagnitude(value, culture);
}

std::string NumberText::Grouped(std::int64_t value, const NumberCulture& culture) {
    if (value >= 0) return GroupedMagnitude(static_cast<std::uint64_t>(value), culture);
    // The magnitude of the lowest value does not fit a signed number.
    return culture.negativeSign + GroupedMagnitude(0 - static_cast<std::uint64_t>(value), culture);
}

} // namespace game::model
