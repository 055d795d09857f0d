// Reads YAML into content nodes. A syntax error or a repeated map key is
// reported with its line (a repeated key with its path of keys from the top of
// the file, "components.Torch.radius"); the reader keeps the first of two equal keys.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <engine/content/content_errors.h>
#include <engine/content/content_node.h>

namespace engine {

/// The tree of one YAML document, or nothing when it cannot be parsed.
/// `file` names the text in error messages.
std::optional<ContentNode> ReadYaml(std::string_view text, const std::string& file, ContentErrors& errors);

/// Reads a file; `file` names it in error messages.
std::optional<ContentNode> ReadYamlFile(const std::filesystem::path& path, const std::string& file,
                                        ContentErrors& errors);

/// The names of a file that is a list of names, each with its line.
struct NameList {
    struct Entry {
        std::string name;
        int line = 0;
    };
    std::vector<Entry> entries;
    int line = 0;      ///< Where the list begins.
    bool whole = true; ///< False when an entry was no name and was left out.
};

/// Reads a file that lists names. A missing file gives nothing and reports nothing; one that is
/// no list gives nothing and reports `notAList`; an entry that is no name is reported as
/// `notAName` followed by ", not <what it is>." and left out.
std::optional<NameList> ReadNameList(const std::filesystem::path& path, std::string_view notAList,
                                     std::string_view notAName, ContentErrors& errors);

} // namespace engine
