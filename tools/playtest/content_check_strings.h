// The string tables' part of --check-content: every language holds exactly the
// entries of the default language (English), with the same variables and colour
// tags, and every character it shows is in the font its text is drawn with or in
// the language's fallback font. Each problem names its file, line and key.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <engine/text/font.h>

namespace playtest {

struct StringTableFonts {
    /// The fonts a text showing this entry is drawn with, before any fallback.
    std::function<std::vector<std::shared_ptr<const engine::Font>>(std::string_view table,
                                                                   std::string_view entry)>
        textFonts;
    /// The language's fallback font; null when it has none.
    std::function<std::shared_ptr<const engine::Font>(std::string_view code)> fallback;
};

/// The placeholders (`{value}`, `{value:percentage}`) and colour tags (`<color=#ff4040>`,
/// `</color>`) of a text, in the order they are written; `{{` and `}}` are neither.
std::vector<std::string> MarkupOf(std::string_view text);

/// What the text shows of its own: the text without its placeholders and tags, braces unescaped.
std::u32string ShownCharacters(std::string_view text);

/// Checks the string tables below `folder` (strings/locales.yaml and strings/<code>/<Table>.yaml)
/// and gives one message per problem, "file:line: Table/Key: what is wrong".
std::vector<std::string> CheckStringTables(const std::filesystem::path& folder,
                                           const StringTableFonts& fonts);

} // namespace playtest
