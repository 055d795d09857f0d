// NumberCulture: how numbers are written for the player (decimal and digit
// group separators). It is the device's, not the selected language's: the
// language menu never changes it. Files never use it either: content, saves
// and settings write numbers the same way everywhere.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct NumberCulture {
    std::string decimalSeparator = "."; ///< UTF-8.
    std::string groupSeparator = ",";   ///< UTF-8, between groups of three digits; may be empty.

    /// "." for decimals and "," between digit groups, wherever the game runs.
    static NumberCulture Invariant() { return {}; }

    /// The conventions of a POSIX locale name ("de_DE.UTF-8"); the invariant
    /// culture for "C", "POSIX", an empty name, or a locale the system lacks.
    static NumberCulture FromSystemLocale(std::string_view name);

    /// The device's culture: the system locale of LC_ALL, LC_NUMERIC or LANG
    /// (the first set), read once per world, unless SetCurrent chose another.
    static const NumberCulture& Current();
    /// Replaces the device's culture until the world ends (tests, a setting).
    static void SetCurrent(NumberCulture culture);

    friend bool operator==(const NumberCulture&, const NumberCulture&) = default;
};

} // namespace engine
