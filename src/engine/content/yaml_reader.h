// Reads YAML into content nodes. A syntax error or a repeated map key is
// reported with its line (a repeated key with its path of keys from the top of
// the file, "components.Torch.radius"); the reader keeps the first of two equal keys.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <engine/content/content_errors.h>
#include <engine/content/content_node.h>

namespace engine {

/// The tree of one YAML document, or nothing when it cannot be parsed.
/// `file` names the text in error messages.
std::optional<ContentNode> ReadYaml(std::string_view text, const std::string& file, ContentErrors& errors);

/// Reads a file; `file` names it in error messages.
std::optional<ContentNode> ReadYamlFile(const std::filesystem::path& path, const std::string& file,
                                        ContentErrors& errors);

} // namespace engine
