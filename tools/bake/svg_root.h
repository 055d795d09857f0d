// The attributes of an SVG file's root element that librsvg does not report.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <tools/bake/sprite_layout.h>

namespace tools::bake {

/// The value of the root element's attribute `name`, or nothing when it has
/// none. Throws BakeError, naming the file, when it cannot be read or parsed.
std::optional<std::string> RootAttribute(const std::filesystem::path& file, const std::string& name);

/// `data-border="l b r t"`: four finite numbers, SVG units, separated by
/// spaces or commas. Throws BakeError, led by `file`, for anything else.
Borders ParseBorders(const std::string& file, const std::string& text);

} // namespace tools::bake
