// Small text helpers that work on views, without copying.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace foundation::StringExtensions {

/// Splits at the first separator: `before` is the part up to it and `after` the
/// part behind it. Without a separator `before` is the whole source and `after`
/// is empty. Both views point into the source.
void Split(std::string_view source, std::string_view& before, std::string_view& after, char separator);

/// Minutes and seconds as "MM:SS": 75 gives "01:15", 6000 gives "100:00" (no
/// hours). Each part has at least two digits; the division truncates toward zero,
/// so a negative time shows its sign on both parts (-75 gives "-01:-15").
std::string TimeToMMSS(std::int32_t seconds);

} // namespace foundation::StringExtensions
