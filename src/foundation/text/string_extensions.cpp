#include <cstdlib>

#include <foundation/text/string_extensions.h>

namespace foundation::StringExtensions {
namespace {

/// At least two digits, with the sign in front of them ("-01").
std::string TwoDigits(std::int64_t value) {
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

} // namespace

void Split(std::string_view source, std::string_view& before, std::string_view& after, char separator) {
    const std::size_t at = source.find(separator);
    if (at == std::string_view::npos) {
        before = source;
        after = {};
        return;
    }
    before = source.substr(0, at);
    after = source.substr(at + 1);
}

std::string TimeToMMSS(std::int32_t seconds) {
    // Widened, so that the lowest value has a magnitude too.
    const std::int64_t total = seconds;
    return TwoDigits(total / 60) + ":" + TwoDigits(total % 60);
}

} // namespace foundation::StringExtensions
