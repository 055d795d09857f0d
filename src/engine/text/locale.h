// A language the game offers, as the locale list (content/strings/locales.yaml)
// names it.
#pragma once

#include <string>

namespace engine {

struct Locale {
    std::string code; ///< Its identifier, as settings store it: "en", "zh-Hans".
    std::string name; ///< Its name in its own language, for the language menu: "English".

    bool IsEmpty() const noexcept { return code.empty(); }
    friend bool operator==(const Locale&, const Locale&) = default;
};

} // namespace engine
