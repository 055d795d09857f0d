// The string tables as authored: content/strings/locales.yaml lists the
// languages, and content/strings/<code>/<Table>.yaml holds one table of one
// language, its entries by key:
//
//   # strings/locales.yaml                  # strings/en/Tasks.yaml
//   default: en                             TaskObjective.KillEnemies: Kill {value} enemies
//   locales:                                TaskObjective.CookDishes: Cook {value} dishes
//     - { code: en, name: English }
//
// The list's order is the language menu's. Every file is read at once and
// every error of every file reported, with file and line.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <engine/content/content_errors.h>
#include <engine/text/locale.h>

namespace engine {

class StringCatalog {
public:
    /// Reads the locale list and every table below the folder; adds what is wrong to `errors`.
    static StringCatalog Load(const std::filesystem::path& folder, ContentErrors& errors);

    const std::vector<Locale>& Locales() const noexcept { return _locales; }
    /// The locale used until another is selected; empty when the list is.
    const std::string& DefaultCode() const noexcept { return _defaultCode; }
    /// The entry's text in one locale, or nullptr.
    const std::string* Find(std::string_view locale, std::string_view table, std::string_view entry) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    using Tables = std::map<std::string, Table, std::less<>>;

    std::vector<Locale> _locales;
    std::string _defaultCode;
    std::map<std::string, Tables, std::less<>> _tables; ///< By locale code, then table name.
};

} // namespace engine
