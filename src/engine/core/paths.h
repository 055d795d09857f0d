// Where the game finds its content and keeps the user's files (saves and settings).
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

/// The authored content (scenes, templates, data, strings, shaders, sounds):
/// $SIMMERDEEP_CONTENT when set; else, for an installed game, the content folder
/// of its data beside the program (<prefix>/share/simmerdeep/content for
/// <prefix>/bin/simmerdeep); else the source tree's content folder.
std::filesystem::path ContentFolder();

/// What the build bakes from the content (sprite atlases): $SIMMERDEEP_BAKED
/// when set; else the installed game's baked folder beside its content; else
/// the build's own folder for it.
std::filesystem::path BakedFolder();

} // namespace engine::Paths
