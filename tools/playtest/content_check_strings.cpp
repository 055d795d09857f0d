/*
 * Compares each listed language's string tables with the default language's and returns the
 * differences as readable lines. CheckStringTables reads the locale list, loads each locale folder
 * into tables keyed by file stem, and then looks for entries missing on either side, differing
 * markup, and characters that no candidate font can draw. MarkupOf and ShownCharacters share the
 * same handling of doubled braces and placeholders, so a placeholder compared by the one is left
 * out of the glyph check by the other. YAML reading errors are dropped here; a file that cannot be
 * read simply yields no entries.
 */
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include <engine/content/yaml_reader.h>
#include <engine/text/rich_text.h>
#include <engine/text/utf8.h>
#include <tools/playtest/content_check_strings.h>

namespace playtest {

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string key;
    std::string text;
    int line = 0;
};

struct Table {
    std::string file;
    std::vector<Entry> entries; ///< In file order.

    // Linear search that returns the first match or null. The pointer refers into entries, so it
    // holds only while that vector is unchanged.
    const Entry* Find(std::string_view key) const {
        const auto found = std::ranges::find(entries, key, &Entry::key);
        return found == entries.end() ? nullptr : &*found;
    }
};

using Tables = std::map<std::string, Table, std::less<>>;

// As ReadLocaleList returns it, defaultCode is one of codes, or empty when codes is empty.
struct LocaleList {
    std::string defaultCode;
    std::vector<std::string> codes;
};

/// The codes of strings/locales.yaml; what is wrong with the file itself the game's loader reports.
LocaleList ReadLocaleList(const fs::path& folder) {
    LocaleList list;
    engine::ContentErrors ignored;
    const std::optional<engine::ContentNode> root =
        engine::ReadYamlFile(folder / "locales.yaml", (folder / "locales.yaml").generic_string(), ignored);
    if (!root || !root->IsMap()) return list;
    if (const engine::ContentNode* code = root->Find("default"); code && code->IsScalar())
        list.defaultCode = code->text;
    if (const engine::ContentNode* locales = root->Find("locales"); locales && locales->IsList()) {
        for (const engine::ContentNode& locale : locales->items) {
            const engine::ContentNode* code = locale.IsMap() ? locale.Find("code") : nullptr;
            if (code && code->IsScalar() && !code->text.empty()) list.codes.push_back(code->text);
        }
    }
    // A default that is absent or not among the listed codes gives way to the first one: default
    // "fr" with codes "en" and "de" becomes "en".
    if (std::ranges::find(list.codes, list.defaultCode) == list.codes.end())
        list.defaultCode = list.codes.empty() ? std::string() : list.codes.front();
    return list;
}

Tables ReadTables(const fs::path& localeFolder) {
    Tables tables;
    std::error_code error;
    std::vector<fs::path> files;
    // The error_code overloads keep a missing folder from throwing. It gives an empty result, and
    // the caller then reports every default-language entry as missing from that language.
    for (fs::directory_iterator file(localeFolder, error), end; !error && file != end;
         file.increment(error)) {
        if (file->path().extension() == ".yaml") files.push_back(file->path());
    }
    std::ranges::sort(files);
    for (const fs::path& path : files) {
        // The table is created before parsing, so a file that fails to parse is still present,
        // with no entries.
        Table& table = tables[path.stem().string()];
        table.file = path.generic_string();
        engine::ContentErrors ignored;
        const std::optional<engine::ContentNode> root = engine::ReadYamlFile(path, table.file, ignored);
        if (!root || !root->IsMap()) continue;
        for (std::size_t i = 0; i < root->keys.size(); ++i) {
            // keys, items and keyLines run in parallel, one index per entry. Values that are lists
            // or maps are skipped.
            if (root->items[i].IsScalar())
                table.entries.push_back({root->keys[i], root->items[i].text, root->keyLines[i]});
        }
    }
    return tables;
}

std::string Where(const std::string& file, int line) {
    // A line of 0 means unknown, and then the file stands alone.
    return line > 0 ? fmt::format("{}:{}", file, line) : file;
}

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

/// The length of the placeholder that starts at `at` (a '{'), or 0 when none does.
std::size_t PlaceholderLength(std::string_view text, std::size_t at) {
    // Accepts {name} or {name:formatter}. For "{count:n0}" at 0, the name ends at the colon at 6,
    // the formatter runs from 7 to 8, the brace is at 9, and the length is 10. "{}", "{a b}" and
    // an unclosed "{a" give 0.
    std::size_t end = at + 1;
    while (end < text.size() && IsNameCharacter(text[end]))
        ++end;
    if (end == at + 1 || end >= text.size()) return 0;
    if (text[end] == ':') {
        // The increment steps over the colon and marks where the formatter starts, so that an
        // empty one, as in "{a:}", can be rejected.
        const std::size_t formatter = ++end;
        while (end < text.size() && IsNameCharacter(text[end]))
            ++end;
        if (end == formatter || end >= text.size()) return 0;
    }
    return text[end] == '}' ? end + 1 - at : 0;
}

/// The length of the colour tag that starts at `at` (a '<'), or 0 when none does.
std::size_t ColorTagLength(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("</color>")) return 8;
    if (!rest.starts_with("<color=#")) return 0;
    // Both "<color=#" and "</color>" are 8 characters long. "<color=#ff8800>" has digits from 8 to
    // 13 and '>' at 14, so its length is 15. Only 6 or 8 hex digits count; other tags give 0 and
    // so are not compared.
    std::size_t end = 8;
    while (end < rest.size() && std::isxdigit(static_cast<unsigned char>(rest[end])))
        ++end;
    const std::size_t digits = end - 8;
    return end < rest.size() && rest[end] == '>' && (digits == 6 || digits == 8) ? end + 1 : 0;
}

// The first byte carries the sequence length and the top bits, each later byte six more bits:
// U+00E9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Takes the list by value because it sorts it; both sides of a message thus list their markup in
// the same order.
std::string Describe(std::vector<std::string> markup) {
    if (markup.empty()) return "none";
    std::ranges::sort(markup);
    return fmt::format("{}", fmt::join(markup, " "));
}

/// Line breaks, tabs and spaces take no glyph of their own.
bool NeedsGlyph(char32_t c) {
    // The upper range excludes DEL and the C1 control characters. A no-break space, U+00A0, lies
    // above it and does need a glyph.
    return c > U' ' && (c < 0x7F || c > 0x9F);
}

void CheckGlyphs(const std::string& code, const std::string& tableName, const Table& table,
                 const StringTableFonts& fonts, std::vector<std::string>& problems) {
    const std::shared_ptr<const engine::Font> fallback = fonts.fallback ? fonts.fallback(code) : nullptr;
    for (const Entry& entry : table.entries) {
        std::vector<std::shared_ptr<const engine::Font>> candidates =
            fonts.textFonts ? fonts.textFonts(tableName, entry.key)
                            : std::vector<std::shared_ptr<const engine::Font>>{};
        if (fallback) candidates.push_back(fallback);
        // Null fonts must go before the glyph test below, which dereferences every candidate.
        std::erase(candidates, nullptr);
        if (candidates.empty()) continue; // no font loads at all: reported where the font is named
        std::u32string missing;
        for (const char32_t c : ShownCharacters(entry.text)) {
            // Each missing character is listed once per entry, however often the text repeats it.
            if (!NeedsGlyph(c) || missing.find(c) != std::u32string::npos) continue;
            if (std::ranges::none_of(candidates, [c](const auto& font) { return font->HasGlyph(c); }))
                missing += c;
        }
        if (missing.empty()) continue;
        std::string listed;
        for (const char32_t c : missing) {
            if (!listed.empty()) listed += ", ";
            listed += '\'';
            AppendUtf8(listed, c);
            listed += fmt::format("' (U+{:04X})", static_cast<std::uint32_t>(c));
        }
        problems.push_back(
            fmt::format("{}: {}/{}: neither the text's font nor the fallback font of '{}' has {}",
                        Where(table.file, entry.line), tableName, entry.key, code, listed));
    }
}

} // namespace

// Collects placeholders and colour tags in text order, repeats included. "{{x}} {n}
// <color=#ff0000>!</color>" yields "{n}", "<color=#ff0000>" and "</color>".
std::vector<std::string> MarkupOf(std::string_view text) {
    std::vector<std::string> markup;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        // Escaped braces must be tested first: otherwise the second brace of "{{name}}" would
        // start a placeholder.
        if ((c == '{' || c == '}') && at + 1 < text.size() && text[at + 1] == c) {
            at += 2;
            continue;
        }
        const std::size_t length = c == '{'   ? PlaceholderLength(text, at)
                                   : c == '<' ? ColorTagLength(text, at)
                                              : 0;
        if (length > 0) {
            markup.emplace_back(text.substr(at, length));
            at += length;
        } else {
            // A brace or '<' that starts no markup is passed over as plain text, so the loop moves
            // on at every step.
            ++at;
        }
    }
    return markup;
}

// Works byte by byte, which is sound for UTF-8 because the bytes of a multi-byte character never
// equal an ASCII brace.
std::u32string ShownCharacters(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if ((c == '{' || c == '}') && at + 1 < text.size() && text[at + 1] == c) {
            plain += c;
            at += 2;
        } else if (const std::size_t length = c == '{' ? PlaceholderLength(text, at) : 0; length > 0) {
            // A placeholder is dropped whole: the value that replaces it is not in the table, so
            // its characters are not checked.
            at += length;
        } else {
            plain += c;
            ++at;
        }
    }
    // Colour tags are still in the text here; the rich text parser takes them out, and only its
    // text is kept.
    return engine::ParseRichText(plain, engine::Color{1.f, 1.f, 1.f, 1.f}).text;
}

std::vector<std::string> CheckStringTables(const fs::path& folder, const StringTableFonts& fonts) {
    std::vector<std::string> problems;
    const LocaleList list = ReadLocaleList(folder);
    if (list.codes.empty()) return problems;
    const std::string& reference = list.defaultCode;
    const Tables referenceTables = ReadTables(folder / reference);

    for (const std::string& code : list.codes) {
        // The default language reuses the tables already read. ownTables is a named local so that
        // the reference below stays valid for the whole pass.
        const Tables ownTables = code == reference ? Tables{} : ReadTables(folder / code);
        const Tables& tables = code == reference ? referenceTables : ownTables;
        if (code != reference) {
            for (const auto& [name, table] : referenceTables) {
                const auto own = tables.find(name);
                // The path is built from the names because the language may lack the file
                // altogether; a missing file is reported entry by entry, like missing keys.
                const std::string file = (folder / code / (name + ".yaml")).generic_string();
                for (const Entry& entry : table.entries) {
                    if (own == tables.end() || !own->second.Find(entry.key))
                        problems.push_back(fmt::format("{}: {}/{}: no entry in '{}' ({} has one)", file, name,
                                                       entry.key, code, Where(table.file, entry.line)));
                }
            }
            for (const auto& [name, table] : tables) {
                const auto english = referenceTables.find(name);
                for (const Entry& entry : table.entries) {
                    const Entry* original =
                        english == referenceTables.end() ? nullptr : english->second.Find(entry.key);
                    if (!original) {
                        problems.push_back(fmt::format("{}: {}/{}: '{}' has no such entry",
                                                       Where(table.file, entry.line), name, entry.key,
                                                       reference));
                        // With no original there is no markup to compare; the glyph check further
                        // down still covers this entry.
                        continue;
                    }
                    std::vector<std::string> own = MarkupOf(entry.text), expected = MarkupOf(original->text);
                    // Sorting lets a translation reorder its markup: "{a} of {b}" matches "{b}:
                    // {a}". Counts still matter, so "{a} {a}" differs from "{a}".
                    std::ranges::sort(own);
                    std::ranges::sort(expected);
                    if (own != expected)
                        problems.push_back(
                            fmt::format("{}: {}/{}: variables and tags {} differ from '{}''s {}",
                                        Where(table.file, entry.line), name, entry.key, Describe(own),
                                        reference, Describe(expected)));
                }
            }
        }
        // Runs for the default language too, which skips only the comparison above.
        for (const auto& [name, table] : tables)
            CheckGlyphs(code, name, table, fonts, problems);
    }
    return problems;
}

} // namespace playtest
