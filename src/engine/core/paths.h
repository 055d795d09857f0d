// Where the game keeps the user's files (saves and settings).
#pragma once

#include <filesystem>

namespace engine::Paths {

/// The folder for this game's saves and settings, by the XDG rules:
/// $XDG_DATA_HOME/simmerdeep, or ~/.local/share/simmerdeep when that variable is
/// unset, empty or not an absolute path. Empty when no home folder is known
/// either. The folder need not exist yet; writers create it.
std::filesystem::path PersistentDataFolder();

/// Moves the data folder elsewhere for the rest of the process, across worlds
/// (tests and the playtest tool keep the user's own files out of their way). An
/// empty path returns to the XDG folder.
void SetPersistentDataFolder(std::filesystem::path folder);

} // namespace engine::Paths
