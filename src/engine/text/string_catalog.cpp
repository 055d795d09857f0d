/*
 * Loads the locale list first, then the tables of each listed locale's folder, into nested maps
 * searched by Find. The list has to come first because folder names are checked against it.
 * Content mistakes are added to the shared error list and loading goes on with the next item, so
 * one run reports as many as it can and still returns a catalog with what was readable.
 */
#include <algorithm>
#include <system_error>

#include <engine/content/yaml_reader.h>
#include <engine/text/string_catalog.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Ties a file's name to the error list so that reports need only line, field and message. It holds
// the list by reference and must not outlive it.
struct FileReader {
    std::string file;
    ContentErrors& errors;
    void Error(int line, std::string field, std::string message) const {
        errors.Add(file, line, std::move(field), std::move(message));
    }
};

// Keeps the order of the file and leaves out a locale that is incomplete or repeats an earlier
// code.
std::vector<Locale> ReadLocales(const ContentNode& list, const FileReader& reader) {
    std::vector<Locale> locales;
    if (!list.IsList()) {
        reader.Error(list.line, "locales", "expected a list of locales, got " + list.Describe());
        return locales;
    }
    for (const ContentNode& item : list.items) {
        if (!item.IsMap()) {
            reader.Error(item.line, "locales", "expected a map of code and name, got " + item.Describe());
            continue;
        }
        Locale locale;
        bool complete = true;
        for (std::size_t i = 0; i < item.keys.size(); ++i) {
            const ContentNode& value = item.items[i];
            std::string* target = item.keys[i] == "code"   ? &locale.code
                                  : item.keys[i] == "name" ? &locale.name
                                                           : nullptr;
            // An unknown key is reported but does not make the locale incomplete: one with a valid
            // code, a valid name and a stray key is still listed.
            if (!target) {
                reader.Error(item.keyLines[i], "locales", "unknown key \"" + item.keys[i] + "\"");
            } else if (!value.IsScalar() || value.text.empty()) {
                reader.Error(value.line, "locales." + item.keys[i],
                             "expected a text, got " + value.Describe());
                complete = false;
            } else {
                *target = value.text;
            }
        }
        // Catches keys that are absent. A key that is present with a bad value was reported in the
        // loop above, so it gets no second message here.
        for (const char* key : {"code", "name"}) {
            if (!item.Find(key)) {
                reader.Error(item.line, "locales", std::string("a locale needs a ") + key);
                complete = false;
            }
        }
        if (!complete) continue;
        // Codes must be unique because they are the keys of the table map. The first locale with a
        // code stays and later ones are dropped.
        if (std::ranges::any_of(locales, [&](const Locale& other) { return other.code == locale.code; })) {
            reader.Error(item.line, "locales.code", "the locale \"" + locale.code + "\" is listed twice");
            continue;
        }
        locales.push_back(std::move(locale));
    }
    return locales;
}

} // namespace

StringCatalog StringCatalog::Load(const fs::path& folder, ContentErrors& errors) {
    StringCatalog catalog;
    const FileReader list{(folder / "locales.yaml").generic_string(), errors};
    if (const std::optional<ContentNode> root = ReadYamlFile(folder / "locales.yaml", list.file, errors)) {
        const ContentNode* defaultCode = nullptr;
        if (!root->IsMap()) {
            list.Error(root->line, "", "expected a map of default and locales, got " + root->Describe());
        } else {
            for (std::size_t i = 0; i < root->keys.size(); ++i) {
                if (root->keys[i] == "locales") {
                    catalog._locales = ReadLocales(root->items[i], list);
                } else if (root->keys[i] == "default") {
                    // Only remembered here, since "default" may stand before "locales" in the file
                    // and can be checked only once the whole list is read. The pointer stays valid
                    // because `root` is not changed.
                    defaultCode = &root->items[i];
                } else {
                    list.Error(root->keyLines[i], "", "unknown key \"" + root->keys[i] + "\"");
                }
            }
            if (!defaultCode) {
                list.Error(root->line, "default", "the default locale is missing");
            } else if (std::ranges::none_of(catalog._locales,
                                            [&](const Locale& l) { return l.code == defaultCode->text; })) {
                list.Error(defaultCode->line, "default",
                           "expected a listed locale, got " + defaultCode->Describe());
            } else {
                catalog._defaultCode = defaultCode->text;
            }
        }
    }
    // After a missing or unlisted default has been reported, the first listed locale takes its
    // place, so the code is empty only when no locale was accepted.
    if (catalog._defaultCode.empty() && !catalog._locales.empty())
        catalog._defaultCode = catalog._locales[0].code;

    std::error_code error;
    // With an error_code, a folder that cannot be opened gives an end iterator instead of an
    // exception. The loop is then skipped and the error reported after it.
    for (fs::directory_iterator localeDir(folder, error), end; !error && localeDir != end;
         localeDir.increment(error)) {
        // Plain files beside the locale folders, such as locales.yaml itself, are passed over.
        if (!localeDir->is_directory(error)) continue;
        const std::string code = localeDir->path().filename().string();
        if (std::ranges::none_of(catalog._locales, [&](const Locale& l) { return l.code == code; })) {
            errors.Add(localeDir->path().generic_string(), 0, "", "\"" + code + "\" is not a listed locale");
            continue;
        }
        // Created before any file is read, so a listed locale with an empty folder still has its
        // (empty) set of tables.
        Tables& tables = catalog._tables[code];
        std::vector<fs::path> files;
        for (fs::directory_iterator file(localeDir->path(), error); !error && file != end;
             file.increment(error)) {
            if (file->path().extension() == ".yaml") files.push_back(file->path());
        }
        // Directory order is unspecified; sorting makes errors come out in the same order on each
        // run.
        std::ranges::sort(files);
        for (const fs::path& path : files) {
            const FileReader reader{path.generic_string(), errors};
            const std::optional<ContentNode> root = ReadYamlFile(path, reader.file, errors);
            if (!root) continue;
            // The file name without its extension names the table: Tasks.yaml becomes "Tasks". The
            // table exists from here on, even if the file turns out to be empty or not a map.
            Table& table = tables[path.stem().string()];
            if (root->IsNull()) continue; // an empty table
            if (!root->IsMap()) {
                reader.Error(root->line, "", "expected a map of entries, got " + root->Describe());
                continue;
            }
            for (std::size_t i = 0; i < root->keys.size(); ++i) {
                const ContentNode& value = root->items[i];
                if (!value.IsScalar()) {
                    // Nothing after a key has no line of its own worth naming: the key's is.
                    reader.Error(value.IsNull() ? root->keyLines[i] : value.line, root->keys[i],
                                 "expected a text, got " + value.Describe());
                    continue;
                }
                // emplace leaves an existing entry alone, so the first text under a key is the one
                // kept.
                table.emplace(root->keys[i], value.text);
            }
        }
    }
    if (error) errors.Add(folder.generic_string(), 0, "", "cannot be read: " + error.message());
    return catalog;
}

// Searches one level after the other and stops at the first miss; it does not fall back to the
// default locale. The result points into the catalog's own map, so it must not be used after the
// catalog is gone. The maps' std::less<> lets the views be compared without building strings.
const std::string* StringCatalog::Find(std::string_view locale, std::string_view table,
                                       std::string_view entry) const {
    const auto tables = _tables.find(locale);
    if (tables == _tables.end()) return nullptr;
    const auto found = tables->second.find(table);
    if (found == tables->second.end()) return nullptr;
    const auto text = found->second.find(entry);
    return text == found->second.end() ? nullptr : &text->second;
}

} // namespace engine
