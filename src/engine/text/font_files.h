// Where the system keeps its font files. Fonts come from Debian's font
// packages (fonts-quicksand, fonts-wqy-microhei), which install under the
// XDG data folders' fonts/ folder; content names a font file by its path below
// one of them, as "truetype/quicksand/Quicksand-Bold.ttf".
#pragma once

#include <filesystem>
#include <vector>

namespace engine::FontFiles {

/// The folders searched, in order: $XDG_DATA_HOME/fonts (~/.local/share/fonts),
/// then fonts/ under each of $XDG_DATA_DIRS (/usr/local/share and /usr/share).
std::vector<std::filesystem::path> Folders();

/// The first existing file at this path below one of the folders, or the path
/// itself when it is absolute and exists; empty when there is none.
std::filesystem::path Find(const std::filesystem::path& file);

} // namespace engine::FontFiles
